#pragma once
// The events hub's details of the selected event: its localised title and description, a short
// leaderboard with the player's ranking reward button, whether the event has a leaderboard, where its
// ranking reward stands, and the command that opens the event's full ranking.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/player/EventModel.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/screens/events/EventShortLeaderboardViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Systems {
class ILockitSystem;
}

namespace Tarsk::ViewModels {

class EventDetailsViewModel : public TarskViewModel, public std::enable_shared_from_this<EventDetailsViewModel> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    using EventPtr = std::shared_ptr<Systems::EventModel>;
    using Selection = std::shared_ptr<ZEV::MVVM::IObservableValue<EventPtr>>;
    using ShortLeaderboard = Code::Metagame::States::Events::EventShortLeaderboardViewModel;
    using LeaderboardReward = Code::Metagame::States::Events::EventLeaderboardRewardViewModel;
    // Closes the hub that holds the details; without one, the details go back on the default layer.
    using CloseHub = std::function<void()>;

    static constexpr std::int32_t LeaderboardSizeProgress = 4;
    static constexpr std::int32_t LeaderboardSizeEnded = 3;

    // NullReferenceException without a selection, an event system or a lockit system.
    EventDetailsViewModel(std::shared_ptr<IContext> context, Selection selected);

    const Observable<std::string>& Title() const { return title; }
    const Observable<std::string>& Description() const { return description; }
    const Observable<std::shared_ptr<ShortLeaderboard>>& Leaderboard() const { return leaderboard; }
    const Observable<std::shared_ptr<LeaderboardReward>>& Reward() const { return reward; }
    const Observable<std::string>& LeaderboardStatus() const { return leaderboardStatus; }
    const Observable<std::string>& RewardStatus() const { return rewardStatus; }
    // Opens the event ranking screen; blocking while that screen is open.
    const std::shared_ptr<ZEV::Base::ICommand<>>& FullRankCommand() const { return fullRankCommand; }

    void SetCloseHub(CloseHub close) { closeHub = std::move(close); }

    void Update();
    void Update(const EventPtr& eventModel);
    void OnEventChanged(const std::string& eventId);
    void OnEventTaskClaimed(const std::string& eventId, const std::string& tierId, const std::string& taskId);
    // Only the newest request for the still selected event sets Leaderboard; older replies are dropped.
    Engine::Task<> UpdateLeaderboard(EventPtr currentEvent, bool hasRewards);
    Engine::Task<> OnFullRankCommand();
    std::string GetLeaderboardStatus(const EventPtr& eventModel) const;
    static std::string GetRewardsStatus(const EventPtr& eventModel);

private:
    static bool HasRewards(const EventPtr& eventModel);
    static Engine::Task<> FetchLeaderboard(std::shared_ptr<EventDetailsViewModel> self, EventPtr currentEvent,
                                           bool hasRewards, std::uint64_t request);
    static Engine::Task<> ShowFullRank(std::shared_ptr<EventDetailsViewModel> self, std::string eventId);

    std::shared_ptr<Systems::EventSystem> eventSystem;
    std::shared_ptr<Systems::ILockitSystem> lockitSystem;
    Selection selected;
    CloseHub closeHub;
    std::uint64_t leaderboardRequests = 0;
    Observable<std::string> title = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Observable<std::string> description = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Observable<std::shared_ptr<ShortLeaderboard>> leaderboard =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<ShortLeaderboard>>>();
    Observable<std::shared_ptr<LeaderboardReward>> reward = std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<LeaderboardReward>>>();
    Observable<std::string> leaderboardStatus = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>("disabled");
    Observable<std::string> rewardStatus = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>("unreached");
    std::shared_ptr<ZEV::Base::ICommand<>> fullRankCommand;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
