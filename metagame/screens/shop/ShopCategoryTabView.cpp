/*
 * Connects a shop category tab's label, button and selected-state switch to its view model,
 * skipping each control whose reference is empty.
 */
#include "metagame/screens/shop/ShopCategoryTabView.h"

namespace Tarsk::Views {

void ShopCategoryTabView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    if (nameText) Bind().Text(nameText, vm->Name());
    if (button) Bind().TarskButtonClick(button, vm->Clicked());
    // The switch follows an observable, so a selection changed elsewhere also updates this tab.
    if (selectedStateSwitch) Bind().StateSwitch(selectedStateSwitch, vm->IsSelectedState());
}

} // namespace Tarsk::Views

// The stored fields of ShopCategoryTabView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ShopCategoryTabView, Engine::UIBehaviour, nameText, button,
                             selectedStateSwitch)
