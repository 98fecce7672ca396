/*
 * Wraps OnOpenShop in a command gated by the context; each run builds a new shop view model and
 * adds a window for it.
 */
#include "metagame/screens/main/MainscreenShopViewModel.h"

#include "core/base/DelegateCommand.h"
#include "metagame/screens/shop/ShopView.h"
#include "metagame/screens/shop/ShopViewModel.h"

namespace Tarsk::ViewModels {

MainscreenShopViewModel::MainscreenShopViewModel(std::shared_ptr<IContext> context) : TarskViewModel(context) {
    // The gate is weak, so the command does not keep the context alive.
    std::weak_ptr<ZEV::Base::ICommandExecutionContext> gate = std::shared_ptr<ZEV::Base::ICommandExecutionContext>(context);
    openShop = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, [this](const std::shared_ptr<const void>&) { OnOpenShop(); });
}

void MainscreenShopViewModel::OnOpenShop() {
    auto shop = std::make_shared<ShopViewModel>(Context(), Content::Model::Shop::ShopCategory::OFFERS);
    AddWindow<Views::ShopView>(std::move(shop)).Forget();
}

} // namespace Tarsk::ViewModels
