/*
 * Keeps the details of the selected event current. A new selection, or a signal naming the
 * selected event, leads to Update, which fills the texts, reward and statuses at once and then
 * starts an asynchronous leaderboard fetch; a claimed task refreshes the leaderboard alone.
 * Fetches share one counter, so of several overlapping ones only the last started may publish its
 * lines. The coroutines hold a shared pointer to the view model and so keep it alive across their
 * waits.
 */
#include "metagame/screens/events/EventDetailsViewModel.h"

#include <utility>
#include <vector>

#include "core/base/AsyncDelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "game/context/ILockitSystem.h"
#include "game/context/SignalWatcher.h"
#include "game/ui/IWindowSystem.h"
#include "metagame/screens/events/EventRankingScreenView.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventSystem.h"

namespace Tarsk::ViewModels {

EventDetailsViewModel::EventDetailsViewModel(std::shared_ptr<IContext> context, Selection selection)
    : TarskViewModel(context), selected(std::move(selection)) {
    // The member is tested because the parameter has already been moved from. The handlers below
    // dereference it without a check of their own.
    if (!selected) throw Engine::NullReferenceException("EventDetailsViewModel: no selection");
    eventSystem = Parts::Require<Systems::EventSystem>(context, "EventDetailsViewModel", "EventSystem");
    lockitSystem = Parts::Require<Systems::ILockitSystem>(context, "EventDetailsViewModel", "ILockitSystem");

    fullRankCommand = commands.Make<std::shared_ptr<const void>>(Parts::Gate(context), this,
                                                                 &EventDetailsViewModel::OnFullRankCommand, true);

    namespace Signals = Code::Signals;
    auto& signals = context->Signals();
    auto changed = [this](const std::string& eventId) { OnEventChanged(eventId); };
    // These three signals carry just an event id, so one handler serves them and redoes the whole
    // update.
    Register(std::make_shared<Signals::SignalWatcher<std::string>>(changed, signals.Get<Systems::EventEnded>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string>>(changed, signals.Get<Systems::EventChanged>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string>>(changed,
                                                                   signals.Get<Systems::EventLeaderboardClaimed>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string, std::string>>(
        [this](const std::string& eventId, const std::string& tierId, const std::string& taskId) {
            OnEventTaskClaimed(eventId, tierId, taskId);
        },
        signals.Get<Systems::EventTaskClaimed>()));
    Watch([this](const EventPtr& event) { Update(event); }, selected);
}

// Signals arrive for events of any id; those that do not concern the selected one are dropped
// here.
void EventDetailsViewModel::OnEventChanged(const std::string& eventId) {
    const EventPtr& event = selected->Value();
    if (event && event->Id() == eventId) Update();
}

void EventDetailsViewModel::Update() { Update(selected->Value()); }

// The re-read event serves as a check that the system still knows the id, while the statuses come
// from the model passed in. If the event or its content is missing, the method returns before the
// first Setup, so the previous details stay as they were.
void EventDetailsViewModel::Update(const EventPtr& eventModel) {
    if (!eventModel) return;
    const EventPtr event = eventSystem->GetEvent(eventModel->Id());
    const auto content = eventSystem->GetEventContentModel(eventModel->Id());
    if (!event || !content) return;
    title->Setup(lockitSystem->GetLockit(content->nameId));
    description->Setup(lockitSystem->GetLockit(content->descriptionId));
    reward->Setup(std::make_shared<LeaderboardReward>(Context(), eventModel->Id()));
    leaderboardStatus->Setup(GetLeaderboardStatus(eventModel));
    rewardStatus->Setup(GetRewardsStatus(eventModel));
    // Not awaited: texts and statuses are already set while the lines follow when the reply
    // arrives.
    UpdateLeaderboard(eventModel, HasRewards(eventModel)).Forget();
}

void EventDetailsViewModel::OnEventTaskClaimed(const std::string& eventId, const std::string&, const std::string&) {
    const EventPtr event = selected->Value();
    if (event && event->Id() == eventId) UpdateLeaderboard(event, HasRewards(event)).Forget();
}

// Decides which ranking is fetched, the ended or the running one. Claimed is not considered, so an
// ended event with HasRewards and Claimed both set still gives true here, while GetRewardsStatus
// says "claimed".
bool EventDetailsViewModel::HasRewards(const EventPtr& eventModel) {
    return eventModel->HasEnded() && eventModel->RankingModel() && eventModel->RankingModel()->HasRewards;
}

std::string EventDetailsViewModel::GetLeaderboardStatus(const EventPtr& eventModel) const {
    return eventSystem->HasRankingContent(eventModel) ? "enabled" : "disabled";
}

// Claimed is tested before HasRewards, so a collected reward never shows as "readyToClaim", even
// if HasRewards is still set.
std::string EventDetailsViewModel::GetRewardsStatus(const EventPtr& eventModel) {
    if (!eventModel || !eventModel->HasEnded()) return "unreached";
    const auto& ranking = eventModel->RankingModel();
    if (!ranking) return "unreached";
    if (ranking->Claimed) return "claimed";
    return ranking->HasRewards ? "readyToClaim" : "unreached";
}

// The request number is taken before the fetch starts, which outdates each earlier fetch at once.
// A null event takes no number and leaves a running fetch valid.
Engine::Task<> EventDetailsViewModel::UpdateLeaderboard(EventPtr currentEvent, bool hasRewards) {
    if (!currentEvent) return {};
    return FetchLeaderboard(shared_from_this(), std::move(currentEvent), hasRewards, ++leaderboardRequests);
}

// Static, with parameters by value, because a coroutine copies those into its frame; a bare this
// or a reference could dangle after a co_await.
Engine::Task<> EventDetailsViewModel::FetchLeaderboard(std::shared_ptr<EventDetailsViewModel> self, EventPtr currentEvent,
                                                       bool hasRewards, std::uint64_t request) {
    std::vector<::PlayerRankingEntryInfo> entries;
    if (!self->eventSystem->HasRankingContent(currentEvent)) {
        // Without ranking content nothing is requested, and the list consists of the one
        // placeholder entry for the player.
        entries.push_back(self->eventSystem->GetFakePlayerEntry());
    } else if (hasRewards) {
        auto ranking = self->eventSystem->GetShortEventRankingEnded(currentEvent->Id(), LeaderboardSizeEnded);
        entries = co_await ranking;
    } else {
        auto ranking = self->eventSystem->GetShortEventRankingProgress(currentEvent->Id(), LeaderboardSizeProgress);
        entries = co_await ranking;
    }
    // A newer refresh, or another selected event, makes this reply stale.
    const EventPtr& shown = self->selected->Value();
    // If request 1 is waiting when a refresh starts request 2, reply 1 fails the number test
    // whenever it arrives. The id test is still needed: clearing the selection starts no new
    // request, so the number alone would let the old reply through.
    if (request != self->leaderboardRequests || !shown || shown->Id() != currentEvent->Id()) co_return;
    self->leaderboard->Setup(std::make_shared<ShortLeaderboard>(self->Context(), currentEvent, std::move(entries)));
}

// The id is taken now, so a selection change while the screen is open does not affect which
// ranking it shows.
Engine::Task<> EventDetailsViewModel::OnFullRankCommand() {
    const EventPtr& event = selected->Value();
    if (!event) return {};
    return ShowFullRank(shared_from_this(), event->Id());
}

Engine::Task<> EventDetailsViewModel::ShowFullRank(std::shared_ptr<EventDetailsViewModel> self, std::string eventId) {
    namespace Ranks = Code::Metagame::States::EventRanks;
    auto model = std::make_shared<Ranks::EventRankingScreenViewModel>(self->Context(), std::move(eventId));
    auto opening = self->AddWindow<Ranks::EventRankingScreenView>(std::move(model));
    Engine::Ref<Ranks::EventRankingScreenView> window = co_await opening;
    // A window that did not open is not waited for, but the check below still runs.
    if (window) {
        auto closing = window->WaitForClose();
        co_await closing;
    }
    // Events may have run out while the ranking was open. With at least one still unlocked the hub
    // stays; at 0 it is left, through the owner's callback if one was set.
    if (self->eventSystem->GetUnlockedEventsCount() != 0) co_return;
    if (self->closeHub) {
        self->closeHub();
    } else {
        Parts::Require<Systems::IWindowSystem>(self->Context(), "EventDetailsViewModel", "IWindowSystem")
            ->BackToPreviousWindow(WindowLayer::Default)
            .Forget();
    }
}

} // namespace Tarsk::ViewModels
