/*
 * Connects a star's view model to its switch: once bindings are created, the view model's state
 * string drives which state the switch shows.
 */
#include "game/ui/StarView.h"

#include "ui/connector/StateSwitchBinding.h"

namespace Tarsk::Views {

// The base bindings are registered first, then the star's own.
void StarView::CreateBindings() {
    ElementBase::CreateBindings();
    RegisterBinding(std::make_shared<ZEV::LibraryConnector::StateSwitchBinding>(
        Engine::Ref<ZEV::StateSwitch::StateSwitch<>>(isActiveStateSwitch), viewModel->IsActiveStateSwitch()));
}

} // namespace Tarsk::Views

// The stored fields of StarView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::StarView, Engine::UIBehaviour, isActiveStateSwitch)
