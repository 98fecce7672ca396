#pragma once
// The view of the events hub's list: one thumbnail view per thumbnail of the list, made from the
// template beside the thumbnails already in place.
#include <memory>
#include <vector>

#include "game/ui/TarskViewElement.h"
#include "metagame/screens/events/EventThumbnailView.h"
#include "metagame/screens/events/EventsListViewModel.h"

namespace Tarsk::Views {

class EventsListView : public ViewModels::TarskViewElement<ViewModels::EventsListViewModel> {
public:
    EventsListView() = default;

    ENGINE_DECLARE_FIELDS(EventsListView)

    // Serialised: the thumbnail template and the thumbnails already in place.
    Engine::Ref<EventThumbnailView> thumbnailTemplate;
    std::vector<Engine::Ref<EventThumbnailView>> eventInstances;

    // The thumbnails shown, those the list made included.
    const std::shared_ptr<std::vector<Engine::Ref<EventThumbnailView>>>& Thumbnails() const { return shown; }

protected:
    void CreateBindings() override;

private:
    // Shared with the binding, which adds the thumbnails it makes.
    std::shared_ptr<std::vector<Engine::Ref<EventThumbnailView>>> shown;
};

} // namespace Tarsk::Views
