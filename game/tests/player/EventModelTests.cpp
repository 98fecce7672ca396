/*
 * Checks an event model that picks a state from three remaining times, counts those times down,
 * and answers questions about its tiers, tasks and ranking. Small builders make the models from
 * bare numbers and flags, and Pass moves engine time by stepping the application, so no test waits
 * in real time. Tiers, tasks and rankings are held by shared pointer, which lets a test change one
 * after the event is built and see the event's answer change.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/WallClock.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "game/player/EventCount.h"
#include "game/player/EventModel.h"
#include "messages/messages.pb.h"

using Tarsk::Code::Model::EventRankingModel;
using Tarsk::Systems::EventModel;
using Tarsk::Systems::EventTaskModel;
using Tarsk::Systems::EventTierModel;
using State = EventModel::StateType;

namespace {

class EventModelTest : public Engine::Testing::EngineTest {
protected:
    // One frame of the virtual clock.
    static void Pass(float seconds) { Engine::Application::Step(seconds); }
};

std::shared_ptr<EventTaskModel> Task(bool completed, bool claimed) {
    auto task = std::make_shared<EventTaskModel>("t", 0, claimed, 1, 0, 0);
    // Completion is set through the field after construction, so it is fixed independently of the
    // counts and the claimed flag passed above.
    task->IsCompleted = completed;
    return task;
}

std::shared_ptr<EventTierModel> Tier(bool claimed, std::vector<std::shared_ptr<EventTaskModel>> tasks) {
    return std::make_shared<EventTierModel>("tier", "", false, claimed, std::move(tasks));
}

// The three times are seconds remaining. The default instance 3 gives the id "e1_3", and a test
// passes 0 to get a temporary event.
EventModel Event(int lock, int active, int claim, std::vector<EventModel::TierPtr> tiers = {},
                 EventModel::RankingPtr ranking = nullptr, int instance = 3) {
    return EventModel("e1", instance, lock, active, claim, 1.5f, std::move(tiers), std::move(ranking));
}

} // namespace

TEST_F(EventModelTest, TheTimesChooseTheState) {
    struct Case {
        int lock, active, claim;
        State state;
    };
    // A positive active time wins over a lock time, as {50, 10, 0} shows; a lock time alone means
    // Locked. With neither above zero the event has ended, whether or not claim time is left, and
    // negative times count like zero.
    const Case cases[] = {{0, 0, 100, State::Ended},
                          {50, 0, 0, State::Locked},
                          {50, 10, 0, State::Active},
                          {0, 0, 0, State::Ended},
                          {-5, -5, 3, State::Ended}};
    for (const auto& c : cases) {
        auto event = Event(c.lock, c.active, c.claim);
        EXPECT_EQ(event.State(), c.state) << c.lock << " " << c.active << " " << c.claim;
    }
    auto event = Event(0, 0, 100);
    EXPECT_TRUE(event.HasEnded());
    EXPECT_TRUE(event.IsValid());
    event.SetState(State::None);
    EXPECT_FALSE(event.IsValid());
    // New times choose the state afresh, so the None set by hand is replaced: 5 seconds of lock
    // and no active time give Locked.
    event.UpdateTimeRemaining(5, 0, 0);
    EXPECT_TRUE(event.IsLocked());
}

TEST_F(EventModelTest, RemainingTimesDropFractionsNeverGoNegativeAndMarkTheEventOutdated) {
    auto event = Event(0, 10, 20);
    EXPECT_EQ(event.ActiveTimeRemaining(), 10);
    EXPECT_FALSE(event.IsOutdated());
    // 10 - 0.5 = 9.5 reads as 9 and 20 - 0.5 = 19.5 reads as 19; the fraction is dropped, not
    // rounded.
    Pass(0.5);
    EXPECT_EQ(event.ActiveTimeRemaining(), 9);
    EXPECT_EQ(event.ClaimTimeRemaining(), 19);
    EXPECT_EQ(event.LockTimeRemaining(), 0);
    // 10.5 seconds have now passed, so the active time would be -0.5 and is held at 0. The state
    // does not move on by itself: the event stays Active and just reports that it is outdated.
    Pass(10);
    EXPECT_EQ(event.ActiveTimeRemaining(), 0);
    EXPECT_TRUE(event.IsActive());
    EXPECT_TRUE(event.IsOutdated());
    Pass(15);
    EXPECT_EQ(event.ClaimTimeRemaining(), 0);
    // An ended event is outdated too once its claim time has run out, here 25.5 seconds into a
    // claim time of 20.
    event.SetState(State::Ended);
    EXPECT_TRUE(event.IsOutdated());
    event.UpdateTimeRemaining(2, 0, 0);
    EXPECT_FALSE(event.IsOutdated());
}

TEST_F(EventModelTest, CountdownsIgnoreWallClockJumpsWhileTimestampsFollowTheirClock) {
    using namespace std::chrono;
    const auto start = sys_days{2026y / 3 / 29} + 1h;
    Engine::WallClock::Instant now = start;
    // The source reads the local variable at each call, so assigning to it makes the wall clock
    // jump while engine time stands still.
    Engine::WallClock::SetSource([&now] { return now; });
    Engine::WallClock::SetStart(start, minutes(60));

    auto event = Event(30, 60, 90);
    EXPECT_EQ(event.ActiveEndTimestamp(), Engine::WallClock::LocalNow() + seconds(60));
    EXPECT_EQ(event.LockEndTimestamp(), event.ActiveEndTimestamp() - seconds(30));
    // The loop leaves the clock one hour before the start, and the timestamp checks below depend
    // on that.
    for (auto jump : {hours(1), hours(-1)}) {
        now = start + jump;
        EXPECT_EQ(event.LockTimeRemaining(), 30);
        EXPECT_EQ(event.ActiveTimeRemaining(), 60);
        EXPECT_EQ(event.ClaimTimeRemaining(), 90);
    }
    // The end timestamps keep the clock reading of the last update. The jumps do not shift this
    // one: it is still the start, plus the 60-minute local offset, plus 90 seconds.
    EXPECT_EQ(event.ClaimEndTimestamp(), start + minutes(60) + seconds(90));
    // Fresh times anchor the timestamps to the clock as it reads now, one hour before the start.
    event.UpdateTimeRemaining(30, 60, 90);
    EXPECT_EQ(event.ClaimEndTimestamp(), start - hours(1) + minutes(60) + seconds(90));
    EXPECT_EQ(event.ActiveTimeRemaining(), 60);
}

TEST_F(EventModelTest, TierAndClaimQuestions) {
    EXPECT_FALSE(Event(0, 10, 0).IsLastCompletedTierClaimed());
    EXPECT_FALSE(Event(0, 10, 0).IsLastTierClaimed());
    EXPECT_FALSE(Event(0, 10, 0).IsLastTierCompleted());

    auto open = Event(0, 10, 0, {Tier(false, {Task(false, false)}), Tier(false, {Task(true, false)})});
    // Neither tier is completed, and with no completed tier to claim the answer is true. An event
    // without tiers, as above, answers false instead.
    EXPECT_TRUE(open.IsLastCompletedTierClaimed());
    EXPECT_FALSE(open.Tiers()[1]->IsCompleted());

    auto done = Tier(false, {Task(true, true), Task(true, true)});
    // The last completed tier is the first one, which is unclaimed, while the last tier is claimed
    // but not completed, so the two questions get opposite answers.
    auto event = Event(0, 10, 0, {done, Tier(true, {Task(false, false)})});
    EXPECT_TRUE(done->IsCompleted());
    EXPECT_EQ(done->ClaimedCount(), 2);
    EXPECT_EQ(done->CompletedCount(), 2);
    EXPECT_FALSE(event.IsLastCompletedTierClaimed());
    EXPECT_TRUE(event.IsLastTierClaimed());
    EXPECT_FALSE(event.IsLastTierCompleted());
    EXPECT_FALSE(event.IsClaimed());
    // The event holds the same tier object, so its next answer already includes this claim.
    done->IsClaimed = true;
    EXPECT_TRUE(event.IsClaimed());

    // A tier without tasks counts as completed.
    EXPECT_TRUE(Tier(false, {})->IsCompleted());
    // CompletedCount includes completed tasks that are unclaimed, giving 2 here, yet the tier
    // itself is not completed while one of its tasks is unclaimed.
    EXPECT_EQ(Tier(false, {Task(true, true), Task(true, false)})->CompletedCount(), 2);
    EXPECT_FALSE(Tier(false, {Task(true, true), Task(true, false)})->IsCompleted());
}

TEST_F(EventModelTest, IdsPrestigeAndRanking) {
    EXPECT_EQ(EventModel::GetId("e1", 3), "e1_3");
    EXPECT_EQ(Event(0, 1, 0).Id(), "e1_3");
    EXPECT_TRUE(Event(0, 1, 0, {}, nullptr, 0).IsTemporary());
    EXPECT_FALSE(Event(0, 1, 0).IsTemporary());

    EventTierModel own("tier_5", "", false, false, {});
    EXPECT_EQ(own.ContentId(), "tier_5");
    EXPECT_FALSE(own.IsPrestige());
    EXPECT_TRUE(EventTierModel("tier_5", "tier_1", false, false, {}).IsPrestige());

    auto event = Event(0, 1, 0);
    // Without a ranking there is no reward outstanding, so it counts as claimed. A default-made
    // ranking model is treated the same way below.
    EXPECT_TRUE(event.IsRewardClaimed());
    EXPECT_FALSE(event.HasRanking());
    event.UpdateRankingModel(std::make_shared<EventRankingModel>());
    EXPECT_FALSE(event.HasRanking());
    EXPECT_TRUE(event.IsRewardClaimed());
    auto ranking = std::make_shared<EventRankingModel>(false, true, 7, 12.5);
    event.UpdateRankingModel(ranking);
    EXPECT_TRUE(event.HasRanking());
    EXPECT_FALSE(event.IsRewardClaimed());
    EXPECT_EQ(ranking->PlayerRank(), 7);
    ranking->Claimed = true;
    EXPECT_TRUE(event.IsRewardClaimed());
}

TEST_F(EventModelTest, WireCountsNarrowWithoutTurningNegative) {
    // Values beyond the int range are held at its ends. The low 32 bits of 2^40 are all zero, so
    // plain truncation would give 0 here.
    EXPECT_EQ(Tarsk::Systems::EventCount::Narrow(std::int64_t{1} << 40), 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int, so the minimum has no
    // literal of its own.
    EXPECT_EQ(Tarsk::Systems::EventCount::Narrow(-(std::int64_t{1} << 40)), -2147483647 - 1);
    EXPECT_EQ(Tarsk::Systems::EventCount::Narrow(42), 42);

    ::EventInfo_EventTaskInfo info;
    info.set_id("task");
    info.set_completions(std::int64_t{1} << 40);
    info.set_limit(std::int64_t{1} << 33);
    info.set_streak(3);
    info.set_streak_limit(5);
    info.set_claimed(true);
    EventTaskModel task(info);
    EXPECT_EQ(task.Progress, 2147483647);
    EXPECT_EQ(task.Limit, 2147483647);
    EXPECT_EQ(task.Streak, 3);
    EXPECT_EQ(task.StreakLimit, 5);
    EXPECT_TRUE(task.IsClaimed);
    // Progress and Limit are both held at 2147483647 and are therefore equal, yet the task is not
    // completed: completion is not worked out by comparing them.
    EXPECT_FALSE(task.IsCompleted);
}
