/*
 * Connects a row's text, switch and button to its view model, and leaves the building of the row
 * to the helper shared by the pickers.
 */
#include "localgame/screens/DebugWeaponElementView.h"

#include "localgame/screens/PickerRowTemplate.h"

namespace Tarsk::Views {

void DebugWeaponElementView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().Text(idText, viewModel->IdText());
    // The specific switch reference is converted to the general state switch type for the binding.
    Bind().StateSwitch(Engine::Ref<ZEV::StateSwitch::StateSwitch<>>(isChosenStateSwitch), viewModel->IsChosenStateSwitch());
    Bind().TarskButtonClick(button, viewModel->SetClicked());
}

Engine::Ref<DebugWeaponElementView> DebugWeaponElementView::CreateTemplate(const Engine::Ref<Engine::Transform>& parent) {
    return CreatePickerRow<DebugWeaponElementView>("WeaponRow", "Id", &DebugWeaponElementView::idText, parent);
}

} // namespace Tarsk::Views

// The stored fields of DebugWeaponElementView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::DebugWeaponElementView, Engine::UIBehaviour, idText, isChosenStateSwitch,
                             button)
