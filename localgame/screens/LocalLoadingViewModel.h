#pragma once
// The first window of the local mode, standing in for sign-in: its flow loads the content model and
// patches it with the local settings' lists, builds the player in memory, loads the location and the
// weapon into the hunt context, hands the player to the player and buff systems, then changes to the
// input-switch window with the local main screen overlaid. It shows nothing of its own.
//
// Any step's failure ends the flow there (earlier steps are not undone): two records of one list with
// the same id (ArgumentException), an equipped lure that is not one of the settings' prey or a buff
// amount for a buff the content lacks (KeyNotFoundException), no weapon (InvalidOperationException).
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Object.h"
#include "game/content/ContentModel.h"
#include "game/content/PriceContentModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "localgame/context/LocalGameSettings.h"

namespace Tarsk::ViewModels {

class LocalLoadingViewModel : public TarskWindowViewModel<> {
public:
    LocalLoadingViewModel(std::shared_ptr<IContext> context, Engine::Ref<LocalGameSettings> settings);

    // The loading steps; the base flow is not run.
    Engine::Task<> Flow() override;

    static ::Assets::Tarsk::Content::Model::PriceContentModel
    CreateSimplePrice(::Assets::Tarsk::Content::Model::PriceCurrency currency, int amount, std::optional<std::string> id);

private:
    Engine::Task<> Run(std::shared_ptr<TarskWindowViewModel<>> self);
    // Steps 11 and 12: the on-screen controls with the main screen over them.
    static Engine::Task<> OpenScreens(std::shared_ptr<IContext> context);
    // Steps 2 to 4 on the freshly read model: the settings' lists, the equipped lure's extra levels, an
    // empty progress.
    void Patch(Content::Model::ContentModel& content) const;

    std::weak_ptr<IContext> gameContext;
    Engine::Ref<LocalGameSettings> settings;
};

} // namespace Tarsk::ViewModels
