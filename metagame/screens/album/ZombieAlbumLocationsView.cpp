/*
 * Binds the location cards to the container's layout. The adapter is made by a function that reads
 * the view model's list when it is called, so it works on the list of that moment, not on a copy
 * taken at binding time.
 */
#include "metagame/screens/album/ZombieAlbumLocationsView.h"

#include "metagame/screens/lures/SelectView.h"

namespace Tarsk::Views {

void ZombieAlbumLocationsView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().Layout(locationContainer,
                  [this] { return CardAdapter(cardTemplate->sceneObject(), this->viewModel->ViewModels()->Value()); });
}

} // namespace Tarsk::Views

// The stored fields of ZombieAlbumLocationsView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ZombieAlbumLocationsView, Engine::UIBehaviour, locationContainer,
                             cardTemplate)
