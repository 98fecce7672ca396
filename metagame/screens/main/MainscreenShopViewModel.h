#pragma once
// The main screen's shop button: opens the shop on its offers, without waiting for the window.
#include <memory>

#include "core/base/ICommand.h"
#include "game/ui/TarskViewModel.h"

namespace Tarsk::ViewModels {

class MainscreenShopViewModel : public TarskViewModel {
public:
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    explicit MainscreenShopViewModel(std::shared_ptr<IContext> context);

    const Command& OpenShop() const { return openShop; }

private:
    void OnOpenShop();

    Command openShop;
};

} // namespace Tarsk::ViewModels
