/*
 * Turns one event model into the texts, progress and switch names of its thumbnail. The
 * constructor checks its inputs, registers signal watchers, fills the values that stay fixed and
 * finally runs the four Update methods once to give the rest their first values. After that the
 * second tick drives the timer, and event signals that carry this event's id rerun the other
 * updates. The selection is shared with other view models: a tap writes to it, and the selected
 * switch is derived from it.
 */
#include "metagame/screens/events/EventThumbnailViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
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
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

EventThumbnailViewModel::EventThumbnailViewModel(std::shared_ptr<IContext> context, EventPtr eventModel,
                                                 Selection selection)
    : TarskViewModel(context), model(std::move(eventModel)), selected(std::move(selection)) {
    if (!model) throw Engine::NullReferenceException("EventThumbnailViewModel: no event");
    if (!selected) throw Engine::NullReferenceException("EventThumbnailViewModel: no selection");
    eventSystem = Parts::Require<Systems::EventSystem>(context, "EventThumbnailViewModel", "EventSystem");
    lockitSystem = Parts::Require<Systems::ILockitSystem>(context, "EventThumbnailViewModel", "ILockitSystem");

    namespace Signals = Code::Signals;
    auto& signals = context->Signals();
    Register(std::make_shared<Signals::SignalWatcher<>>([this] { UpdateTimer(); }, signals.Get<Systems::SecondPassed>()));
    // EventChanged has two watchers: this one refreshes progress and state, the next one the
    // notification. Both filter by id, since the signal is raised for other events too.
    Register(std::make_shared<Signals::SignalWatcher<std::string>>(
        [this](const std::string& eventId) {
            if (!IsMine(eventId)) return;
            UpdateProgress();
            UpdateState();
        },
        signals.Get<Systems::EventChanged>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string>>(
        [this](const std::string& eventId) {
            if (IsMine(eventId)) UpdateNotification();
        },
        signals.Get<Systems::EventChanged>()));
    // Shared by the changed and completed tier signals, as either can affect the tier counts, the
    // claimable items and the claimed state.
    auto tierChanged = [this](const std::string& eventId, const std::string&) {
        if (!IsMine(eventId)) return;
        UpdateProgress();
        UpdateNotification();
        UpdateState();
    };
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string>>(tierChanged,
                                                                                signals.Get<Systems::EventTierChanged>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string>>(
        tierChanged, signals.Get<Systems::EventTierCompleted>()));
    // A claimed task changes the claimable count and the progress, so the state names are left
    // alone here.
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string, std::string>>(
        [this](const std::string& eventId, const std::string&, const std::string&) {
            if (!IsMine(eventId)) return;
            UpdateNotification();
            UpdateProgress();
        },
        signals.Get<Systems::EventTaskClaimed>()));

    const auto content = eventSystem->GetEventContentModel(model->Id());
    icon->Setup(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(
        Systems::EventSystem::GetListIconAssetName(content.get())));
    // Without a content record the name is an empty string, so a missing record does not stop the
    // thumbnail from being built.
    name->Setup(content ? lockitSystem->GetLockit(content->nameId) : std::string());
    // The id is captured by value, so the function needs nothing else from this object. With no
    // event selected the result is "false".
    selectedSwitchState = Watch(
        [id = model->Id()](const EventPtr& event) { return std::string(event && event->Id() == id ? "true" : "false"); },
        selected);
    clicked = std::make_shared<ZEV::Base::DelegateCommand<EventPtr>>(
        Parts::Gate(Context()), [this](EventPtr argument) { OnClick(argument); });

    // These come last because they use the systems resolved above and, in the notification's case,
    // eventSystem itself.
    UpdateTimer();
    UpdateProgress();
    UpdateState();
    UpdateNotification();
}

// A locked event writes timeAvailable and the other two cases write timeRemaining, so the text not
// written keeps its last value. When the event opens, the next tick moves on to timeRemaining.
void EventThumbnailViewModel::UpdateTimer() {
    if (model->IsLocked()) {
        // A plain replacement: other braces in a translation are text, not a format.
        std::string text = lockitSystem->GetLockit(std::string(AvailableInKey));
        EventTexts::ReplaceAll(text, "{0}",
                               ZEV::Timer::Timer::TimeToText(static_cast<float>(model->LockTimeRemaining())));
        timeAvailable->Setup(std::move(text));
    } else if (model->HasEnded()) {
        timeRemaining->Setup(lockitSystem->GetLockit(std::string(EndedKey)));
    } else {
        timeRemaining->Setup(ZEV::Timer::Timer::TimeToText(static_cast<float>(model->ActiveTimeRemaining())));
    }
}

void EventThumbnailViewModel::UpdateProgress() {
    // With 2 tiers claimed out of 5 this reads "2/5". The progress set below concerns the current
    // tier alone, not the share of tiers claimed.
    amount->Setup(Engine::Format("{0}/{1}", Systems::EventSystem::GetClaimedTierCount(model),
                                 Systems::EventSystem::GetTotalTierCount(model)));
    progress->Setup(Systems::EventSystem::GetCurrentTierProgress(model));
}

void EventThumbnailViewModel::UpdateState() {
    using State = Systems::EventModel::StateType;
    const State state = model->State();
    // Any state other than Ended and Active reads as "Locked", including one added to the
    // enumeration later.
    lockedSwitchState->Setup(state == State::Ended ? "Ended" : state == State::Active ? "Open" : "Locked");
    claimedSwitchState->Setup(model->IsLastTierClaimed() ? "Claimed" : "Unclaimed");
}

// Count and switch are set together: 3 claimable items give "3" and "on", while none give "0" and
// "off".
void EventThumbnailViewModel::UpdateNotification() {
    const std::int32_t count = eventSystem->GetClaimableItemCount(model);
    notification->Setup(Engine::ToString(count));
    notificationSwitchState->Setup(count > 0 ? "on" : "off");
}

// A tap on a locked event leaves the selection as it was. Otherwise the write reaches whatever
// watches the shared selection, including this thumbnail's own selected switch.
void EventThumbnailViewModel::OnClick(const EventPtr&) {
    if (!model->IsLocked()) selected->Setup(model);
}

} // namespace Tarsk::ViewModels
