/*
 * Binds a prey token's icon, amount text and availability switch, and lets the panel make token
 * views from its view model's list.
 */
#include "metagame/screens/weapons/WeaponTraitPreyTokenView.h"

namespace Tarsk::Views {

void WeaponTraitPreyTokenIconView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    if (icon) Bind().AddressableImage(icon, vm->Icon());
    if (value) Bind().Text(value, vm->Value());
    if (availableStateSwitch) Bind().StateSwitch(availableStateSwitch, vm->AvailableStateSwitch());
}

void WeaponTraitPreyTokenView::CreateBindings() {
    TarskViewElement::CreateBindings();
    // The views are made from the template and collected in preyViews. Without a template there is
    // nothing to make them from, so the list stays unbound.
    if (tokenTemplate) Bind().ViewList(preyViews, this->viewModel->Preys(), tokenTemplate);
}

} // namespace Tarsk::Views

// The stored fields of WeaponTraitPreyTokenView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponTraitPreyTokenIconView, Engine::UIBehaviour, icon, value,
                             availableStateSwitch)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponTraitPreyTokenView, Engine::UIBehaviour, tokenTemplate)
