#pragma once
// The profile's best-score panel: the prey of a best hunt with its location, rarity, score and stars,
// and the buttons that open the prey's ranking. Immutable; a new record makes a new panel.
#include <memory>
#include <optional>
#include <string>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/content/IContentSystem.h"
#include "game/content/PreyContentModel.h"
#include "game/player/HuntedPreyModel.h"
#include "game/ui/StarsViewModel.h"
#include "game/ui/TarskViewModel.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class BestScoreViewModel : public TarskViewModel, public std::enable_shared_from_this<BestScoreViewModel> {
public:
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using PreyContent = Systems::IContentSystem::Shared<Content::Model::Animals::PreyContentModel>;

    // KeyNotFoundException naming the prey when the content lacks it or its location;
    // NullReferenceException without the content or lockit system.
    BestScoreViewModel(std::shared_ptr<IContext> context, const Systems::HuntedPreyModel& huntedPreyModel);

    // The panel of a record the backend sent: none, with a warning naming the prey, when the content
    // lacks the prey or its location, so one stale record does not break the profile.
    static std::shared_ptr<BestScoreViewModel> Create(const std::shared_ptr<IContext>& context,
                                                      const Systems::HuntedPreyModel& huntedPreyModel);

    // Adds the ranking window of the prey, with no location, above the owner's window.
    static Engine::Task<> OpenPreyRanking(TarskViewModel& owner, std::shared_ptr<IContext> context,
                                          std::optional<std::string> preyId);

    const std::string& LocationTitle() const { return locationTitle; }
    const std::string& PreyTitle() const { return preyTitle; }
    const std::string& Rarity() const { return rarity; }
    const std::string& Score() const { return score; }
    const SpriteSource& LocationIcon() const { return locationIcon; }
    const SpriteSource& PreyIcon() const { return preyIcon; }
    const std::shared_ptr<Systems::StarsViewModel>& Stars() const { return stars; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& OpenRanksWindowCommand() const { return openRanksWindowCommand; }
    const PreyContent& Prey() const { return prey; }

    Engine::Task<> OnOpenRanksWindow(std::shared_ptr<const void> argument);

private:
    std::string locationTitle;
    std::string preyTitle;
    std::string rarity;
    std::string score;
    SpriteSource locationIcon;
    SpriteSource preyIcon;
    std::shared_ptr<Systems::StarsViewModel> stars;
    std::shared_ptr<ZEV::Base::ICommand<>> openRanksWindowCommand;
    PreyContent prey;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
