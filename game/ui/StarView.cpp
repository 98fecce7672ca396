#include "game/ui/StarView.h"

#include "ui/connector/StateSwitchBinding.h"

namespace Tarsk::Views {

void StarView::CreateBindings() {
    ElementBase::CreateBindings();
    RegisterBinding(std::make_shared<ZEV::LibraryConnector::StateSwitchBinding>(
        Engine::Ref<ZEV::StateSwitch::StateSwitch<>>(isActiveStateSwitch), viewModel->IsActiveStateSwitch()));
}

} // namespace Tarsk::Views
