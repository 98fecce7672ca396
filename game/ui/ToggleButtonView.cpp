/*
 * Binds the toggle's button to the view model's command and its state switch to the observable
 * state name, after the base class has made its own bindings.
 */
#include "game/ui/ToggleButtonView.h"

namespace Tarsk::Views {

void ToggleButtonView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().TarskButtonClick(button, viewModel->Clicked());
    Bind().StateSwitch(Engine::Ref<ZEV::StateSwitch::StateSwitch<>>(toggledStateSwitch), viewModel->ToggledStateSwitch);
}

} // namespace Tarsk::Views

// The stored fields of ToggleButtonView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ToggleButtonView, Engine::UIBehaviour, toggledStateSwitch, button)
