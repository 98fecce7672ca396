/*
 * Binds each control of a shop item's card to the matching value of its view model, skipping those
 * whose reference is empty. Values held as plain strings, such as the size or the title, are
 * settled when the model is built. Those held as observables, such as the timer, the remaining
 * limit and the disabled state, keep following the item. The morph target and the canvas group
 * have no ready-made binding here, so small callbacks pass their values on.
 */
#include "metagame/screens/shop/ShopItemView.h"

namespace Tarsk::Views {

void ShopItemView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    if (sizeStateSwitch) Bind().StateSwitch(sizeStateSwitch, vm->Size());
    if (heroImageStateSwitch) Bind().StateSwitch(heroImageStateSwitch, vm->HeroImageStateSwitch());
    if (discountStateSwitch) Bind().StateSwitch(discountStateSwitch, vm->DiscountStateSwitch());
    if (amountStateSwitch) Bind().StateSwitch(amountStateSwitch, vm->AmountStateSwitch());
    if (priceStateSwitch) Bind().StateSwitch(priceStateSwitch, vm->PriceStateSwitch());
    if (limitStateSwitch) Bind().StateSwitch(limitStateSwitch, vm->LimitStateSwitch());
    if (timerStateSwitch) Bind().StateSwitch(timerStateSwitch, vm->TimerStateSwitch());
    if (disabledStateSwitch) Bind().StateSwitch(disabledStateSwitch, vm->DisabledStateSwitch());
    if (price) Bind().Setupable(price, vm->Price());
    if (image) Bind().AddressableImage(image, vm->Image());
    if (heroImage) Bind().AddressableImage(heroImage, vm->HeroImage());
    if (button) Bind().TarskButtonClick(button, vm->Clicked());
    if (discountText) Bind().Text(discountText, vm->DiscountValue());
    if (title) Bind().Text(title, vm->Title());
    if (amountText) Bind().Text(amountText, vm->AmountText());
    if (remainingLimitText) Bind().Text(remainingLimitText, vm->RemainingLimitText());
    if (timer) Bind().Setupable(timer, vm->Timer());
    // The name changes while the card is on screen: it is set just before the preview opens and
    // emptied after it closes.
    if (morpher)
        Bind().Custom(morpher, vm->MorpherTargetName(),
                      [](const Engine::Ref<Code::TarskMorpher::TarskMorphTarget>& target, const std::string& name) {
                          // Tested again because the callback also runs on later changes, when the
                          // target may no longer exist.
                          if (target) target->SetTargetName(name);
                      });
    if (canvasGroup)
        Bind().Custom(canvasGroup, vm->Alpha(), [](const Engine::Ref<Engine::CanvasGroup>& group, const float& alpha) {
            // Hiding the card for its preview changes only the alpha; nothing here deactivates the
            // card's object.
            if (group) group->SetAlpha(alpha);
        });
}

} // namespace Tarsk::Views

// The stored fields of ShopItemView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ShopItemView, Engine::UIBehaviour, sizeStateSwitch, price, priceStateSwitch,
                             image, heroImage, heroImageStateSwitch, button, discountText, discountStateSwitch, title,
                             amountStateSwitch, amountText, timer, timerStateSwitch, morpher, canvasGroup,
                             limitStateSwitch, remainingLimitText, disabledStateSwitch)
