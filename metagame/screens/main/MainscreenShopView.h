#pragma once
// The shop button of the main screen and its holder in the main screen window.
#include "game/ui/TarskButton.h"
#include "game/ui/TarskView.h"
#include "game/ui/ViewWrapper.h"
#include "metagame/screens/main/MainscreenShopViewModel.h"

namespace Tarsk::Views {

class MainscreenShopView : public TarskView<ViewModels::MainscreenShopViewModel> {
public:
    MainscreenShopView() = default;

    ENGINE_DECLARE_FIELDS(MainscreenShopView)

    // Serialised.
    Engine::Ref<TarskButton> button;

protected:
    void CreateBindings() override {
        TarskView::CreateBindings();
        Bind().TarskButtonClick(button, this->viewModel->OpenShop());
    }
};

class MainscreenShopViewWrapper : public ViewWrapper<MainscreenShopView> {
public:
    MainscreenShopViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(MainscreenShopViewWrapper)
};

} // namespace Tarsk::Views
