/*
 * Names the widgets a lure card is made of and overrides the two steps where the view acts,
 * binding and disabling.
 */
#pragma once
// The view of a lure card.
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/rewards/PriceViews.h"
#include "game/ui/ImageProgressBarWithText.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/Tooltip.h"
#include "metagame/screens/lures/LureCardViewModel.h"

namespace Tarsk::Views {

class LureCardView : public ViewModels::TarskViewElement<ViewModels::LureCardViewModel> {
public:
    LureCardView() = default;

    ENGINE_DECLARE_FIELDS(LureCardView)

    // Serialised.
    Engine::Ref<StateSwitch::TarskStateSwitch> colorStateSwitch;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> rarityText;
    Engine::Ref<Engine::TextLabel> levelText;
    Engine::Ref<Engine::TextLabel> upgradeXpRewardText;
    // May be left unset, like progressBarWithText, animator and tooltip; the binding is then
    // skipped.
    Engine::Ref<SinglePriceView> upgradeCost;
    Engine::Ref<TarskButton> upgradeButton;
    // Its command ends in the view model's OnClicked, which does nothing unless a derived card
    // overrides it.
    Engine::Ref<TarskButton> selectButton;
    Engine::Ref<ZEV::MVVM::ImageProgressBarWithText> progressBarWithText;
    Engine::Ref<Engine::Image> portraitImage;
    Engine::Ref<Engine::Image> typeImage;
    Engine::Ref<StateSwitch::TarskStateSwitch> newStatSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> equippedStatSwitch;
    // Gets the names GetState returns, such as "Blocked" or "ReadyToUpgrade", so a name changed
    // there concerns this switch as well.
    Engine::Ref<StateSwitch::TarskStateSwitch> upgradableStateSwitch;
    // Receives the trigger "upgrade-card" once an upgrade has finished.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Tooltip> tooltip;

protected:
    void CreateBindings() override;
    // A card reused in a list starts from the animator's default state.
    void OnDisable() override;
};

} // namespace Tarsk::Views
