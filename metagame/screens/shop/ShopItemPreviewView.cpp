/*
 * Binds the preview window's controls to its view model and settles the layout once the window's
 * set-up is done. CreateBindings skips each control whose reference is empty. OnSetup waits for
 * the base window first, then rebuilds the layout and resets the scroll, in that order.
 */
#include "metagame/screens/shop/ShopItemPreviewView.h"

#include "engine/ui/layout/LayoutRebuilder.h"
#include "metagame/screens/shop/ShopItemView.h"

namespace Tarsk::Views {

void ShopItemPreviewView::CreateBindings() {
    TarskWindow::CreateBindings();
    const auto& vm = this->viewModel;
    if (buyButton) {
        Bind().TarskButtonClick(buyButton, vm->Buy());
        // The same button takes two bindings: one for the click command, one for whether it can be
        // pressed.
        Bind().ActivatableTarskButton(buyButton, vm->BuyButtonEnabled());
    }
    if (item) Bind().Setupable(item, vm->Item());
    // Only the template needs a check, because the tile list is created together with the view.
    if (rewardItemTemplate) Bind().ViewList(rewardItems, vm->RewardItems(), rewardItemTemplate);
    if (price) Bind().Setupable(price, vm->Price());
    if (descriptionStateSwitch) Bind().StateSwitch(descriptionStateSwitch, vm->DescriptionStateSwitch());
    if (descriptionSizeStateSwitch) Bind().StateSwitch(descriptionSizeStateSwitch, vm->DescriptionSizeStateSwitch());
    if (description) Bind().Text(description, vm->Description());
    if (descriptionTitle) Bind().Text(descriptionTitle, vm->DescriptionTitle());
}

Engine::Task<> ShopItemPreviewView::OnSetup() {
    // The view model's set-up may take frames, and the window may be destroyed meanwhile.
    Engine::Ref<ShopItemPreviewView> self = Engine::Ref<ShopItemPreviewView>::FromObject(this);
    Engine::Task<> setting = TarskWindow::OnSetup();
    co_await setting;
    // After the wait this object may be gone, so no member is touched until the reference has been
    // tested.
    if (!self) co_return;
    // Rebuilt at once, before the scroll is placed, because a normalised position depends on the
    // content's size.
    if (mainLayout) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(mainLayout);
    if (scroll) {
        scroll->SetNormalizedPosition(Engine::Vector2(0, 0));
        // Ends any movement still under way, which would otherwise carry the content off the
        // position just set.
        scroll->StopMovement();
    }
}

} // namespace Tarsk::Views

// The stored fields of ShopItemPreviewView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ShopItemPreviewView, TarskWindow<ViewModels::ShopItemPreviewViewModel>, item,
                             rewardItemTemplate, buyButton, price, mainLayout, scroll, descriptionStateSwitch,
                             descriptionSizeStateSwitch, description, descriptionTitle)
