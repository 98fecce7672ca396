/*
 * Builds the star row from the view model's list and ties the layout to that list, so a change
 * makes CreateLayout run again.
 */
#include "game/ui/StarsView.h"

#include "ui/layouts/UniformListAdapter.h"

namespace Tarsk::Views {

// Reads the list at the moment of the call, so each adapter reflects the stars current then.
// starTemplate must be set, as it is dereferenced unchecked.
std::shared_ptr<ZEV::Layouts::Adapter> StarsView::CreateLayout() const {
    return std::make_shared<ZEV::Layouts::UniformListAdapter<std::shared_ptr<Systems::StarViewModel>>>(
        starTemplate->sceneObject(), viewModel->Stars()->Value(), false);
}

void StarsView::CreateBindings() {
    ElementBase::CreateBindings();
    Bind().Layout(layout, [this] { return CreateLayout(); })->ListenForChange(viewModel->Stars());
}

} // namespace Tarsk::Views

// The stored fields of StarsView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::StarsView, Engine::UIBehaviour, starTemplate, layout)
