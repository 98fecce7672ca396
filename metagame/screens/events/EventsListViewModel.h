#pragma once
// The events hub's list: one thumbnail per valid event in the event system's priority order, and the
// hub's one selection. The list is rebuilt when the listed events change (other ids, or another
// order); the same events keep their thumbnails, which refresh through their own signals.
#include <memory>
#include <string>
#include <vector>

#include "game/player/EventModel.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/screens/events/EventThumbnailViewModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class EventsListViewModel : public TarskViewModel {
public:
    using EventPtr = EventThumbnailViewModel::EventPtr;
    using Thumbnails = std::vector<std::shared_ptr<EventThumbnailViewModel>>;

    // NullReferenceException without an event system.
    explicit EventsListViewModel(std::shared_ptr<IContext> context);

    const EventThumbnailViewModel::Selection& Selected() const { return selected; }
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<Thumbnails>>& Events() const { return events; }

    void Update();
    void HandleEventChanged(const std::string& eventId);
    Thumbnails CreateViewModels(const std::vector<EventPtr>& models) const;

private:
    std::shared_ptr<Systems::EventSystem> eventSystem;
    EventThumbnailViewModel::Selection selected = std::make_shared<ZEV::MVVM::ModifiableValue<EventPtr>>();
    std::shared_ptr<ZEV::MVVM::ModifiableValue<Thumbnails>> events = std::make_shared<ZEV::MVVM::ModifiableValue<Thumbnails>>();
};

} // namespace Tarsk::ViewModels
