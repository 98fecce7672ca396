#include "game/ui/ToggleButtonView.h"

namespace Tarsk::Views {

void ToggleButtonView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().TarskButtonClick(button, viewModel->Clicked());
    Bind().StateSwitch(Engine::Ref<ZEV::StateSwitch::StateSwitch<>>(toggledStateSwitch), viewModel->ToggledStateSwitch);
}

} // namespace Tarsk::Views
