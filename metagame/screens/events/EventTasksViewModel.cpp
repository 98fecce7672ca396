/*
 * Keeps the tasks view's observables in step with the selected event. The constructor resolves two
 * systems, then watches the selection, the second tick and the event signals, and each of these
 * ends in a refresh of the rows, the timer or the header state. The timer and state refreshes read
 * the event from the shared selection when they run, so the id carried by a signal serves only as
 * a filter.
 */
#include "metagame/screens/events/EventTasksViewModel.h"

#include <utility>

#include "core/timer/Timer.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/context/ILockitSystem.h"
#include "game/context/SecondPassed.h"
#include "game/context/SignalWatcher.h"
#include "metagame/screens/events/EventTexts.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventSystem.h"

namespace Tarsk::ViewModels {

EventTasksViewModel::EventTasksViewModel(std::shared_ptr<IContext> context, Selection selected)
    : TarskViewModel(context), selectedEvent(std::move(selected)) {
    if (!selectedEvent) throw Engine::NullReferenceException("EventTasksViewModel: no selection");
    eventSystem = Parts::Require<Systems::EventSystem>(context, "EventTasksViewModel", "EventSystem");
    lockitSystem = Parts::Require<Systems::ILockitSystem>(context, "EventTasksViewModel", "ILockitSystem");

    // Both systems must be set before this point, because a selection change leads to UpdateState,
    // which uses them for a locked tier's text.
    Watch([this](const EventPtr& event) { OnSelectedChanged(event); }, selectedEvent);
    namespace Signals = Code::Signals;
    auto& signals = context->Signals();
    Register(std::make_shared<Signals::SignalWatcher<>>([this] { UpdateTimer(); }, signals.Get<Systems::SecondPassed>()));
    // One handler serves the changed and the added signal, since either can alter which tier is
    // current and so which rows are due.
    auto tierChanged = [this](const std::string& eventId, const std::string& tierId) {
        HandleEventTierChanged(eventId, tierId);
    };
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string>>(tierChanged,
                                                                                signals.Get<Systems::EventTierChanged>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string>>(tierChanged,
                                                                                signals.Get<Systems::EventTierAdded>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string>>(
        [this](const std::string& eventId) { HandleEventChanged(eventId); }, signals.Get<Systems::EventChanged>()));
    UpdateTimer();
    UpdateState();
}

// An event without a current tier gets an empty list, while a null event returns early and leaves
// the last rows, timer and state in place.
void EventTasksViewModel::OnSelectedChanged(const EventPtr& event) {
    if (!event) return;
    Rows rows;
    if (auto tier = Systems::EventSystem::GetCurrentEventTier(event)) {
        for (const auto& task : tier->Tasks())
            rows.push_back(std::make_shared<EventTaskViewModel>(Context(), event->Id(), tier->Id(), task));
    }
    tasks->Setup(std::move(rows));
    UpdateState();
    UpdateTimer();
}

void EventTasksViewModel::HandleEventTierChanged(const std::string& eventId, const std::string&) {
    const EventPtr& event = selectedEvent->Value();
    if (event && event->Id() == eventId) OnSelectedChanged(event);
}

// Refreshes the header state alone; the row objects stay, unlike after a tier signal, which
// replaces them all.
void EventTasksViewModel::HandleEventChanged(const std::string& eventId) {
    const EventPtr& event = selectedEvent->Value();
    if (event && event->Id() == eventId) UpdateState();
}

void EventTasksViewModel::UpdateTimer() {
    const EventPtr& event = selectedEvent->Value();
    if (!event) return;
    const std::int32_t seconds = event->HasEnded() ? event->ClaimTimeRemaining() : event->ActiveTimeRemaining();
    timeRemaining->Setup(ZEV::Timer::Timer::TimeToText(static_cast<float>(seconds)));
}

// The state stays "none" for a running event whose current tier is unlocked or absent, and for an
// ended one that is not yet claimed but has neither a claimable tier nor an unclaimed reward.
void EventTasksViewModel::UpdateState() {
    const EventPtr& event = selectedEvent->Value();
    if (!event) return;
    auto tier = Systems::EventSystem::GetCurrentEventTier(event);
    const char* state = StateNone;
    if (event->HasEnded()) {
        if (event->IsClaimed())
            state = StateCongratulations;
        else if (Systems::EventSystem::IsTierClaimable(tier) || !event->IsRewardClaimed())
            state = StateClaimRewards;
    } else if (tier && tier->IsLocked) {
        state = StateMeetRequirements;
        const std::string key = MeetRequirementsKey;
        // The index is raised by one for display, so index 0 reads as tier 1. The text is written
        // in this branch only and otherwise keeps its last value.
        requirementText->Setup(EventTexts::Format("EventTasksViewModel.UpdateState", key, lockitSystem->GetLockit(key),
                                                  eventSystem->GetTierIndex(event->Id(), tier->Id()) + 1));
    }
    tasksSwitchState->Setup(state);
}

} // namespace Tarsk::ViewModels
