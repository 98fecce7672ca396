/*
 * Binds a lure card's widgets to its view model and plays the upgrade animation when the view
 * model raises OnCardUpgrade. The price, progress bar, tooltip and animator are optional and
 * tested before use.
 */
#include "metagame/screens/lures/LureCardView.h"

#include "core/base/Boxed.h"

namespace Tarsk::Views {

void LureCardView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    Bind().Text(nameText, vm->Name());
    Bind().Text(levelText, vm->Level());
    Bind().Text(rarityText, vm->Rarity());
    Bind().Text(upgradeXpRewardText, vm->UpgradeXpReward());
    if (upgradeCost) Bind().Setupable(upgradeCost, vm->UpgradeCost());
    // Both buttons send the card's lure in a box, the argument type their commands are made for.
    Bind().TarskButtonClick(selectButton, vm->Clicked(), ZEV::Base::Boxed(vm->Item()));
    Bind().TarskButtonClick(upgradeButton, vm->UpgradeCommand(), ZEV::Base::Boxed(vm->Item()));
    Bind().ActivatableTarskButton(upgradeButton, vm->CanUpgrade());
    Bind().AddressableImage(portraitImage, vm->Icon());
    Bind().AddressableImage(typeImage, vm->TypeIcon());
    if (progressBarWithText) Bind().Setupable(progressBarWithText, vm->AmountFill());
    Bind().StateSwitch(newStatSwitch, vm->NewStateSwitch());
    Bind().StateSwitch(equippedStatSwitch, vm->EquippedStateSwitch());
    Bind().StateSwitch(upgradableStateSwitch, vm->UpgradeStateSwitch());
    Bind().StateSwitch(colorStateSwitch, vm->ColorStateSwitch());
    // A local copy lets the handler capture the animator reference and not the view; it is tested
    // when the event fires, not when it is bound.
    Engine::Ref<Engine::Animator> cardAnimator = animator;
    // The pointer aims at the event inside the view model but shares ownership of the whole view
    // model, so the event can't vanish while the pointer is held.
    Bind().CustomEvent(
        std::shared_ptr<Engine::Event<>>(vm, &vm->OnCardUpgrade),
        [cardAnimator] {
            if (cardAnimator) cardAnimator->SetTrigger("upgrade-card");
        });
    if (tooltip) Bind().Tooltip(tooltip, vm->ShowTooltipCommand());
}

void LureCardView::OnDisable() {
    TarskViewElement::OnDisable();
    if (animator) animator->Rebind();
}

} // namespace Tarsk::Views

// The stored fields of LureCardView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LureCardView, Engine::UIBehaviour, colorStateSwitch, nameText,
                             rarityText, levelText, upgradeXpRewardText, upgradeCost, upgradeButton, selectButton,
                             progressBarWithText, portraitImage, typeImage, newStatSwitch, equippedStatSwitch,
                             upgradableStateSwitch, animator, tooltip)
