/*
 * Turns the event system's current data into the texts and switch states of the main screen's
 * events widget. Watchers set up in the constructor drive it: the event signals lead to
 * UpdateWidget, which rereads the event system and rewrites the values, while the one-second tick
 * goes straight to UpdateTimer. UpdateWidget ends with UpdateLock and UpdateTimer, so a full
 * update also refreshes the lock state and the time texts.
 */
#include "metagame/screens/main/MainScreenEventsHubViewModel.h"

#include <utility>

#include "core/timer/Timer.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/context/ILockitSystem.h"
#include "game/context/SecondPassed.h"
#include "game/context/SignalWatcher.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventSystem.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace Signals = Code::Signals;

// Both systems are checked here, so the other methods use them without null checks.
MainScreenEventsHubViewModel::MainScreenEventsHubViewModel(std::shared_ptr<IContext> context, Command clickedCommand)
    : TarskViewModel(context), clicked(std::move(clickedCommand)) {
    if (!context) throw Engine::NullReferenceException("MainScreenEventsHubViewModel: no context");
    eventSystem = context->Get<Systems::EventSystem>();
    if (!eventSystem) throw Engine::NullReferenceException("MainScreenEventsHubViewModel: there is no event system");
    lockitSystem = context->Get<Systems::ILockitSystem>();
    if (!lockitSystem) throw Engine::NullReferenceException("MainScreenEventsHubViewModel: there is no lockit system");

    auto& signals = context->Signals();
    // The watchers capture this, so they must not fire once this object is gone; Register hands
    // them to the base class.
    Register(std::make_shared<Signals::SignalWatcher<>>([this] { UpdateWidget(); },
                                                        signals.Get<Systems::EventsUpdated>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string, std::string>>(
        [this](const std::string& eventId, const std::string& tierId, const std::string& taskId) {
            OnEventTaskCompleted(eventId, tierId, taskId);
        },
        signals.Get<Systems::EventTaskCompleted>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string>>(
        [this](const std::string& eventId, const std::string& tierId) { OnEventTierCompleted(eventId, tierId); },
        signals.Get<Systems::EventTierCompleted>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string>>(
        [this](const std::string& eventId) { OnEventEnded(eventId); }, signals.Get<Systems::EventEnded>()));
    Register(std::make_shared<Signals::SignalWatcher<>>([this] { UpdateTimer(); }, signals.Get<Systems::SecondPassed>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string>>(
        [this](const std::string& eventId) { OnEventChanged(eventId); }, signals.Get<Systems::EventChanged>()));

    // Shows what the event system already knows, then asks for a refresh. The watchers are
    // registered first, so a signal raised by the refresh finds them in place.
    UpdateWidget();
    eventSystem->RefreshEvents();
}

void MainScreenEventsHubViewModel::OnSwitchOn() {
    TarskViewModel::OnSwitchOn();
    UpdateWidget();
}

void MainScreenEventsHubViewModel::OnEventTaskCompleted(const std::string&, const std::string&, const std::string&) {
    UpdateWidget();
}

void MainScreenEventsHubViewModel::OnEventTierCompleted(const std::string&, const std::string&) { UpdateWidget(); }

void MainScreenEventsHubViewModel::OnEventEnded(const std::string&) { UpdateWidget(); }

// With "a" as the top event, a change of "b" leaves the widget as it is.
void MainScreenEventsHubViewModel::OnEventChanged(const std::string& eventId) {
    EventPtr top = eventSystem->GetTopEvent();
    if (top && top->Id() == eventId) UpdateWidget();
}

// The claim counter, widget state and notification switch are set before the top event is looked
// up, so they stay current even with no events. Three events, two claimable items and a top event
// that is first by priority give "few", "On" and the position "1/3".
void MainScreenEventsHubViewModel::UpdateWidget() {
    const std::int32_t cta = eventSystem->GetClaimableItemCount();
    const std::int32_t count = eventSystem->GetEventCount();
    ctaCounterText->Setup(Engine::ToString(cta));
    widgetState->Setup(GetWidgetState(count, cta));
    notificationStateSwitch->Setup(cta > 0 ? SwitchOn : SwitchOff);

    topEvent = eventSystem->GetTopEvent();
    // Without a top event the lock state and the progress visibility also keep their last value.
    if (!topEvent) return;
    auto content = eventSystem->GetEventContentModel(topEvent->Id());

    // A top event missing from the priority list shows 0 before the slash.
    std::int32_t position = 0;
    const auto byPriority = eventSystem->GetEventsByPriority();
    // Compares pointers, so a match needs the same model object in both results. The index counts
    // from 0, the shown position from 1.
    for (std::size_t i = 0; i < byPriority.size(); ++i)
        if (byPriority[i] == topEvent) {
            position = static_cast<std::int32_t>(i) + 1;
            break;
        }
    eventPositionText->Setup(Engine::Format("{0}/{1}", position, count));
    eventIcon->Setup(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(
        Systems::EventSystem::GetMainscreenIconAssetName(content.get())));
    eventProgressBar->Setup(Systems::EventSystem::GetCurrentTierProgress(topEvent));
    eventProgressText->Setup(Engine::Format("{0}/{1}", Systems::EventSystem::GetClaimedTierCount(topEvent),
                                            Systems::EventSystem::GetTotalTierCount(topEvent)));
    // The content model may be missing or have no name; the placeholder key is looked up then.
    eventLabel->Setup(lockitSystem->GetLockit(content && content->nameId ? content->nameId
                                                                         : std::optional<std::string>(NoLockitKey)));
    notificationText->Setup(Engine::ToString(cta));
    progressVisibilityState->Setup(eventSystem->GetEventScore(topEvent->Id()) > 0 ? True : False);
    UpdateLock();
    UpdateTimer();
}

// Two or more events give "few" only when something can be claimed: (0, 5) gives "none", (1, 5)
// "single", (3, 0) "single" and (3, 2) "few".
std::string MainScreenEventsHubViewModel::GetWidgetState(std::int32_t eventsAmount, std::int32_t ctaAmount) {
    if (eventsAmount == 0) return StateNone;
    if (eventsAmount == 1) return StateSingle;
    return ctaAmount != 0 ? StateFew : StateSingle;
}

// A missing event and the state None give the same result, as would a value outside the
// enumeration.
std::string MainScreenEventsHubViewModel::GetLockState(const EventPtr& eventModel) {
    if (!eventModel) return LockNone;
    switch (eventModel->State()) {
    case Systems::EventModel::StateType::Locked: return LockLocked;
    case Systems::EventModel::StateType::Active: return LockOpen;
    case Systems::EventModel::StateType::Ended: return LockEnded;
    case Systems::EventModel::StateType::None: break;
    }
    return LockNone;
}

void MainScreenEventsHubViewModel::UpdateLock() { lockedSwitchState->Setup(GetLockState(eventSystem->GetTopEvent())); }

// Asks for the top event afresh instead of reading topEvent, which may date from an earlier
// update.
void MainScreenEventsHubViewModel::UpdateTimer() {
    EventPtr top = eventSystem->GetTopEvent();
    if (!top) return;
    if (top->HasEnded())
        eventTimeLeftText->Setup(lockitSystem->GetLockit(std::string(EventEndedKey)));
    else
        eventTimeLeftText->Setup(ZEV::Timer::Timer::TimeToText(static_cast<float>(top->ActiveTimeRemaining())));
    // Set whatever the event's state. The text and the time are joined as they are, so a space
    // between them has to come from the looked-up text.
    std::string availableIn = lockitSystem->GetLockit(std::string(EventBeginsKey));
    availableIn += ZEV::Timer::Timer::TimeToText(static_cast<float>(top->LockTimeRemaining()));
    availableInTimeText->Setup(std::move(availableIn));
}

} // namespace Tarsk::ViewModels
