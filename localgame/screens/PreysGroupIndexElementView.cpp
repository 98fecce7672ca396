/*
 * Binds a wave row's label, switch and button to its view model, and builds the row from the
 * shared picker template.
 */
#include "localgame/screens/PreysGroupIndexElementView.h"

#include "localgame/screens/PickerRowTemplate.h"

namespace Tarsk::Views {

void PreysGroupIndexElementView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().Text(valueText, viewModel->ValueText());
    Bind().StateSwitch(Engine::Ref<ZEV::StateSwitch::StateSwitch<>>(isChosenStateSwitch), viewModel->IsChosenStateSwitch());
    Bind().TarskButtonClick(button, viewModel->SetClicked());
}

Engine::Ref<PreysGroupIndexElementView> PreysGroupIndexElementView::CreateTemplate(const Engine::Ref<Engine::Transform>& parent) {
    // The member pointer tells the template which field receives the label. The switch and button
    // fields are filled by name, so isChosenStateSwitch and button must keep those names.
    return CreatePickerRow<PreysGroupIndexElementView>("WaveRow", "Value", &PreysGroupIndexElementView::valueText, parent);
}

} // namespace Tarsk::Views

// The stored fields of PreysGroupIndexElementView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::PreysGroupIndexElementView, Engine::UIBehaviour, valueText,
                             isChosenStateSwitch, button)
