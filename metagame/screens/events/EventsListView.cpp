/*
 * Binds the view model's thumbnails to one vector of views.
 */
#include "metagame/screens/events/EventsListView.h"

namespace Tarsk::Views {

void EventsListView::CreateBindings() {
    TarskViewElement::CreateBindings();
    // Copied from eventInstances only the first time, so binding again keeps the same vector.
    if (!shown) shown = std::make_shared<std::vector<Engine::Ref<EventThumbnailView>>>(eventInstances);
    Bind().ViewList(shown, this->viewModel->Events(), thumbnailTemplate);
}

} // namespace Tarsk::Views

// The stored fields of EventsListView.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::EventsListView, Engine::UIBehaviour, thumbnailTemplate, eventInstances)
