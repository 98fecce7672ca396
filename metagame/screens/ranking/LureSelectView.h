/*
 * Declares the card and the row through which a prey is picked on the ranking screen. The row is a
 * SelectView instantiated with the row's view model, the card's view model and the lure model as
 * the item type; the card adds its own widgets and bindings.
 */
#pragma once
// The views of the ranking screen's prey row and of one prey card.
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "metagame/screens/lures/SelectView.h"
#include "metagame/screens/ranking/LureSelectViewModel.h"
#include "metagame/screens/ranking/ZombieCardViewModel.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

// Select and close are separate buttons, bound to the view model's Clicked and Deselect.
class ZombieCardView : public ViewModels::TarskViewElement<ZombieCardViewModel> {
public:
    ZombieCardView() = default;

    ENGINE_DECLARE_FIELDS(ZombieCardView)

    // Serialised.
    Engine::Ref<::Tarsk::Views::TarskButton> selectButton;
    Engine::Ref<::Tarsk::Views::TarskButton> closeButton;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::Image> portraitImage;
    Engine::Ref<::Tarsk::Views::StateSwitch::TarskStateSwitch> selectedStateSwitch;

protected:
    void CreateBindings() override;
};

// The template arguments have to agree with those of LureSelectViewModel's base, which uses the
// same card view model and item type.
class LureSelectView
    : public ::Tarsk::Views::SelectView<LureSelectViewModel, ZombieCardViewModel, std::shared_ptr<Systems::ILureModel>> {
public:
    using SelectViewBase =
        ::Tarsk::Views::SelectView<LureSelectViewModel, ZombieCardViewModel, std::shared_ptr<Systems::ILureModel>>;

    LureSelectView() = default;
    ENGINE_DECLARE_FIELDS(LureSelectView)
};

} // namespace Tarsk::Code::Metagame::States::RankingScreen
