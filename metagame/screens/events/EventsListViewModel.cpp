/*
 * Keeps the thumbnails and the selected event in step with the event system. Both signals lead to
 * Update, which compares ids first and replaces the thumbnails only on a difference. The selection
 * is one shared holder, so thumbnails and the hub's other parts see a change without being rebuilt
 * for it.
 */
#include "metagame/screens/events/EventsListViewModel.h"

#include <algorithm>

#include "game/context/SignalWatcher.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventSystem.h"

namespace Tarsk::ViewModels {

EventsListViewModel::EventsListViewModel(std::shared_ptr<IContext> context) : TarskViewModel(context) {
    eventSystem = Parts::Require<Systems::EventSystem>(context, "EventsListViewModel", "EventSystem");
    selected->Setup(eventSystem->GetTopUnlockedEvent());
    events->Setup(CreateViewModels(eventSystem->GetEventsByPriority()));

    namespace Signals = Code::Signals;
    auto& signals = context->Signals();
    Register(std::make_shared<Signals::SignalWatcher<>>([this] { Update(); }, signals.Get<Systems::EventsUpdated>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string>>(
        [this](const std::string& eventId) { HandleEventChanged(eventId); }, signals.Get<Systems::EventChanged>()));
}

// The id is not used: a change to any event leads to the same comparison of the whole list.
void EventsListViewModel::HandleEventChanged(const std::string&) { Update(); }

void EventsListViewModel::Update() {
    // With no unlocked event the last list and selection stay as they are.
    if (eventSystem->GetUnlockedEventsCount() == 0) return;
    const std::vector<EventPtr> models = eventSystem->GetEventsByPriority();
    const Thumbnails& shown = events->Value();
    // The four-iterator form also compares lengths: A, B differs from A, B, C, and from B, A as
    // well.
    const bool same = std::equal(models.begin(), models.end(), shown.begin(), shown.end(),
                                 [](const EventPtr& model, const std::shared_ptr<EventThumbnailViewModel>& thumbnail) {
                                     return model->Id() == thumbnail->Model()->Id();
                                 });
    if (same) return;
    events->Setup(CreateViewModels(models));

    // The selection stays on its event while that event is listed.
    const EventPtr& current = selected->Value();
    const bool listed = current && std::any_of(models.begin(), models.end(), [&](const EventPtr& model) {
                            return model->Id() == current->Id();
                        });
    // With C selected and only A and B listed, the top unlocked event takes over. An empty
    // selection makes listed false, so current is not dereferenced.
    if (!listed || !current->IsValid()) selected->Setup(eventSystem->GetTopUnlockedEvent());
}

// Makes new thumbnails for all the models, including events that were already shown.
EventsListViewModel::Thumbnails EventsListViewModel::CreateViewModels(const std::vector<EventPtr>& models) const {
    Thumbnails thumbnails;
    thumbnails.reserve(models.size());
    for (const auto& model : models)
        thumbnails.push_back(std::make_shared<EventThumbnailViewModel>(Context(), model, selected));
    return thumbnails;
}

} // namespace Tarsk::ViewModels
