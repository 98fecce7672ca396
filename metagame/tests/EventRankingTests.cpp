// The event rankings on the connection system over the scripted client: the short and full lists
// shaped from the reply, the row order and fake entry, rewards by place, the leaderboard claim, and
// the best-player rankings.
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "metagame/systems/events/EventSystem.h"
#include "metagame/systems/events/EventsLeaderboardSystem.h"
#include "metagame/systems/events/RankingSystem.h"
#include "metagame/tests/support/EventTestSupport.h"
#include "metagame/tests/support/MetagameSystemsTest.h"

namespace Tarsk::Testing {
namespace {

using Strings = std::vector<std::string>;
using Systems::EventSystem;
namespace Events = Content::Model::Events;

// The fixture player's id.
constexpr std::int64_t Me = 42;

// "spring" ranks its players with reward rows at places 1, 2, 4 and 11 (each paying its place in soft
// currency); "plain" has no ranking content.
void AddRankedContent(Content::Model::ContentModel& model) {
    // Place 3 and places 5 to 10 deliberately have no row of their own, which lets RewardsByPlace
    // check how the gaps are filled.
    Events::EventContentModel spring;
    spring.id = "spring";
    // The rows are put together first and the settings set once: GCC 12 takes filling them in place
    // for a read of the settings before they are set (-Wmaybe-uninitialized).
    std::vector<Content::Model::RankingRewardItem> rows;
    for (int place : {1, 2, 4, 11}) {
        Content::Model::RankingRewardItem row;
        row.place = place;
        // Both the reward and its currency list are optional, so each has to be created before
        // anything is written through it.
        row.reward.emplace();
        row.reward->currencies.emplace();
        Content::Model::Items::CurrencyItemContentModel soft;
        soft.currency = Content::Model::Enums::Currency::SC;
        // The amount equals the place, so a test can read from the amount alone which row was paid
        // out: 4 means the row of place 4.
        soft.amount = place;
        row.reward->currencies->push_back(soft);
        rows.push_back(row);
    }
    Events::EventRankingSettingsContentModel ranking;
    ranking.rankingRewards = std::move(rows);
    spring.rankingSettings = std::move(ranking);
    Events::EventContentModel plain;
    plain.id = "plain";
    // The event map is optional as well and has to exist before the two entries are stored by key.
    model.events.emplace();
    (*model.events)["spring"] = spring;
    (*model.events)["plain"] = plain;
}

::PlayerRankingEntryInfo Row(std::int64_t rank, bool mine = false) {
    ::PlayerRankingEntryInfo row;
    // The score falls by one for each rank, so rank 7 scores 993 and a better rank has the higher
    // score. Other players get the id 1000 plus their rank, which for the ranks used here can't
    // collide with the fixture player's 42.
    row.set_rank(rank);
    row.set_score(1000.0 - static_cast<double>(rank));
    row.mutable_entry()->set_player_id(mine ? Me : 1000 + rank);
    return row;
}

// Rows named by rank, the player's own marked by `player`; `self` 0 for none.
::GetEventRankingReply Reply(std::vector<std::int64_t> top, std::vector<std::int64_t> neighbours,
                             std::int64_t player, std::int64_t self = 0) {
    ::GetEventRankingReply reply;
    // Asking for the mutable position creates it even when both lists are empty. A default reply
    // has no position at all, and the "no position" cases rely on that difference.
    auto* position = reply.mutable_player_position();
    for (auto rank : top)
        *position->add_top() = Row(rank, rank == player);
    for (auto rank : neighbours)
        *position->add_neighbours() = Row(rank, rank == player);
    // The self row carries the player's id whatever `player` says. With `player` 0 and `self` 40,
    // no listed row is the player's and only the self row is.
    if (self) *position->mutable_self() = Row(self, true);
    return reply;
}

// Reduces rows to their ranks as text, so whole lists can be compared at a glance. The largest
// 64-bit rank, which only the fake entry has, is written as "fake".
Strings Ranks(const EventSystem::RankingRows& rows) {
    Strings out;
    for (const auto& row : rows)
        out.push_back(row.rank() == std::numeric_limits<std::int64_t>::max() ? "fake" : std::to_string(row.rank()));
    return out;
}

// Runs the real event, leaderboard and ranking systems against a scripted client; only the rewards
// are faked. Tests start an operation, run a frame so that its request goes out, then hand over
// the reply or a failure.
class EventRankingTest : public MetagameSystemsTest {
protected:
    void SetUp() override {
        MetagameSystemsTest::SetUp();
        content->AddContentModifier(&AddRankedContent);
        // Has to be set before Start(), which brings the systems up. The leaderboard system is
        // made in here, so `leaderboard` is null until then.
        addSystems = [this](TestContext& c) {
            c.Add<IRewardSystem>(rewards);
            c.Add<EventSystem>(events);
            leaderboard = std::make_shared<Code::Metagame::Events::EventsLeaderboardSystem>(events);
            c.Add<Code::Metagame::Events::EventsLeaderboardSystem>(leaderboard);
            c.Add<Systems::IRankingSystem>(ranking);
            // Both listeners note the claimed flag as it stands while the signal is being raised,
            // so the log shows whether the flag was set before or after the signal.
            c.Signals().Get<Systems::EventLeaderboardClaimed>()->AddListener(
                [this](const std::string& id) { log.push_back("leaderboard " + id + Claimed()); });
            c.Signals().Get<Systems::EventChanged>()->AddListener(
                [this](const std::string& id) { log.push_back("changed " + id + Claimed()); });
        };
        Start();
        SignIn();
        auto info = Info("spring", 7, 0, 100, 200);
        // The ranking info gives "spring" the ranking model that Claimed() reads; "plain" is added
        // without any.
        info.mutable_ranking_info()->set_player_rank(5);
        events->AddEvent(info);
        events->AddEvent(Info("plain", 1, 0, 100, 200));
    }

    // Gives an empty text when the event is missing, has no ranking model or is not claimed, so it
    // can be appended to a log entry as it is. The local `ranking` hides the fixture's ranking
    // system of the same name.
    std::string Claimed() const {
        auto event = events->GetEvent("spring_7");
        const auto& ranking = event ? event->RankingModel() : nullptr;
        return ranking && ranking->Claimed ? " claimed" : "";
    }

    // Runs the list operation against the reply.
    template <class T> T Answered(Engine::Task<T> task, const ::GetEventRankingReply& reply) {
        // The first frame sends the request and the second delivers the reply to the waiting task.
        // The checks here don't stop the test, since a fatal gtest assertion can't be used in a
        // function that returns a value.
        Frame();
        EXPECT_TRUE(client->AnswerNext<::GetEventRankingRequest>(reply));
        Frame();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.Result();
    }

    // These three exist before SetUp runs, so the lambda that adds the systems and the tests work
    // on the same objects.
    std::shared_ptr<FakeRewards> rewards = std::make_shared<FakeRewards>();
    std::shared_ptr<EventSystem> events = std::make_shared<EventSystem>();
    std::shared_ptr<Code::Metagame::Events::EventsLeaderboardSystem> leaderboard;
    std::shared_ptr<Systems::RankingSystem> ranking = std::make_shared<Systems::RankingSystem>();
    Strings log;
};

// `ended` picks which of the two list calls is made and `size` is the most rows it may return;
// `expected` names the rows as Ranks() does.
struct ShortCase {
    const char* name;
    bool ended;
    int size;
    ::GetEventRankingReply reply;
    Strings expected;
};

// While the event runs, first place stays pinned and the remaining rows keep the player in view,
// with a neighbour on each side where there is one. Once it has ended nothing is pinned and the
// list starts at the player. If the reply has no row of the player, the fake entry closes the
// list.
TEST_F(EventRankingTest, ShortListsKeepThePlayerInView) {
    // With size 4 and the player 10th, one row goes to place 1 and three to 9, 10 and 11. As the
    // last neighbour, 12 has nobody below, so the three are 10, 11 and 12. A self row of 40
    // outside the neighbours is put after 39. With an ended event, size 3 and place 2, the rows
    // run on from the top into the neighbours: 2, 3, 4. The lists may stay shorter than the size,
    // as in 5, 6, 7 for size 4.
    const std::vector<ShortCase> cases{
        {"running, 10th", false, 4, Reply({1, 2, 3}, {8, 9, 10, 11, 12}, 10), {"1", "9", "10", "11"}},
        {"running, last neighbour", false, 4, Reply({1, 2, 3}, {8, 9, 10, 11, 12}, 12), {"1", "10", "11", "12"}},
        {"running, in top", false, 4, Reply({1, 2, 3}, {8, 9, 10, 11, 12}, 2), {"1", "2", "3", "8"}},
        {"running, self only", false, 4, Reply({1, 2, 3}, {37, 38, 39}, 0, 40), {"1", "38", "39", "40"}},
        {"running, nothing of the player", false, 4, Reply({1, 2, 3}, {8, 9}, 0), {"1", "2", "3", "fake"}},
        {"running, no top, first neighbour", false, 4, Reply({}, {5, 6, 7}, 5), {"5", "6", "7"}},
        {"ended, 2nd", true, 3, Reply({1, 2, 3}, {4, 5}, 2), {"2", "3", "4"}},
        {"ended, nothing, short top", true, 4, Reply({1, 2}, {}, 0), {"1", "2", "fake"}},
        {"ended, in neighbours", true, 3, Reply({1, 2, 3}, {8, 9, 10, 11}, 9), {"9", "10", "11"}},
        {"running, no position", false, 4, ::GetEventRankingReply{}, {"fake"}},
        {"ended, no position", true, 3, ::GetEventRankingReply{}, {"fake"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = c.ended ? events->GetShortEventRankingEnded("spring_7", c.size)
                            : events->GetShortEventRankingProgress("spring_7", c.size);
        // Each task is answered before the next case starts, so the single scripted reply always
        // meets the request of its own case.
        EXPECT_EQ(Ranks(Answered(std::move(task), c.reply)), c.expected);
    }
    // One request per case was sent. The event key "spring_7" is split again on the way out, into
    // the id "spring" and the instance 7.
    const auto sent = client->SentOf<::GetEventRankingRequest>();
    ASSERT_EQ(sent.size(), cases.size());
    EXPECT_EQ(sent[0]->event_id(), "spring");
    EXPECT_EQ(sent[0]->event_instance_id(), 7);

    // A list of no rows is known without the server, so both calls complete at once with an empty
    // result.
    for (bool ended : {false, true}) {
        auto task = ended ? events->GetShortEventRankingEnded("spring_7", 0)
                          : events->GetShortEventRankingProgress("spring_7", 0);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_TRUE(task.Result().empty());
    }
    // A request that was merely late would go out in this frame, so the count below also rules
    // that out.
    Frame();
    EXPECT_EQ(client->SentOf<::GetEventRankingRequest>().size(), cases.size());
}

// Two ways to fail: the server's failure is passed on through the task, while an event that isn't
// loaded faults without a request, which is why the count stays at the one from the first call.
TEST_F(EventRankingTest, FailedOrImpossibleRequestsFailTheList) {
    auto failing = events->GetShortEventRankingProgress("spring_7", 4);
    Frame();
    Fail<::GetEventRankingRequest>();
    EXPECT_TRUE(failing.IsFaulted());
    auto unknown = events->GetFullEventRanking("autumn_1", 3, 6);
    Frame();
    EXPECT_TRUE(unknown.IsFaulted());
    EXPECT_EQ(client->SentOf<::GetEventRankingRequest>().size(), 1u);
}

// `top` and `viewport` are the two parts the ranking is split into, and `player` is the row
// reported as the player's own, "fake" if the reply has no self row.
struct FullCase {
    const char* name;
    ::GetEventRankingReply reply;
    Strings top;
    Strings viewport;
    std::string player;
    // Rows of the player in the viewport: without `self` the fake entry joins the player's own row.
    int ownRows;
};

// The calls ask for a top of 3 and a viewport of 6. Three top rows and three neighbours make 6,
// which fit, so the separate top stays empty. Five and three make 8, so places 1 to 3 are split
// off and 4, 5, 20, 21, 22 remain. Without a self row the fake entry counts too: 3 + 3 + 1 is 7,
// and the list is split again.
TEST_F(EventRankingTest, TheFullListSplitsTopAndViewport) {
    const std::vector<FullCase> cases{
        {"fits the viewport", Reply({1, 2, 3}, {20, 21, 22}, 21, 21), {}, {"1", "2", "3", "20", "21", "22"}, "21", 1},
        {"kept apart", Reply({1, 2, 3, 4, 5}, {20, 21, 22}, 21, 21), {"1", "2", "3"}, {"4", "5", "20", "21", "22"},
         "21", 1},
        {"in top and neighbours", Reply({1, 2, 3}, {2, 4}, 2, 2), {}, {"1", "3", "2", "4"}, "2", 1},
        {"no self", Reply({1, 2, 3}, {20, 21, 22}, 21), {"1", "2", "3"}, {"20", "21", "22", "fake"}, "fake", 2},
        {"no position", ::GetEventRankingReply{}, {}, {"fake"}, "fake", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = Answered(events->GetFullEventRanking("spring_7", 3, 6), c.reply);
        EXPECT_EQ(Ranks(info.Top()), c.top);
        EXPECT_EQ(Ranks(info.Viewport()), c.viewport);
        // The single row is wrapped in a list so that Ranks() names the fake entry here as well.
        EXPECT_EQ(Ranks({info.Player()}), Strings{c.player});
        // Counted by player id, not by rank, because the fake entry carries the player's id too.
        // In "no self" both row 21 and the fake entry count, giving 2. In "in top and neighbours"
        // the place 2 of the top is dropped in favour of the neighbours' row, giving 1 and the
        // order 1, 3, 2, 4.
        int mine = 0;
        for (const auto& row : info.Viewport())
            if (row.entry().player_id() == Me) ++mine;
        EXPECT_EQ(mine, c.ownRows);
    }
}

// SortPlayers works as a three-way comparison, negative when the first row goes first. The rank
// decides; only on equal ranks does the player's own row go ahead of another's. So the player at 8
// still comes after a stranger at 3.
TEST_F(EventRankingTest, RowOrderAndTheFakeEntry) {
    const auto mine = Row(7, true);
    const auto other = Row(7);
    EXPECT_LT(events->SortPlayers(mine, other), 0);
    EXPECT_GT(events->SortPlayers(other, mine), 0);
    EXPECT_EQ(events->SortPlayers(other, Row(7)), 0);
    EXPECT_GT(events->SortPlayers(Row(8, true), Row(3)), 0);
    EXPECT_LT(events->SortPlayers(Row(3), Row(8)), 0);

    // The fake entry stands in for a player without a place. Its rank is the largest possible, so
    // it sorts behind every real rank, and its name, avatar and level are the signed-in player's.
    const auto fake = events->GetFakePlayerEntry();
    EXPECT_EQ(fake.rank(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(fake.score(), 0);
    EXPECT_EQ(fake.entry().player_id(), Me);
    EXPECT_EQ(fake.entry().name(), "Rowan");
    EXPECT_EQ(fake.entry().avatar_id(), "avatar_hunter");
    EXPECT_EQ(fake.entry().level(), 7);
}

TEST_F(EventRankingTest, RewardsByPlace) {
    // Tells three outcomes apart: no value when there are no rewards for the place, -1 for a list
    // that is there but empty, and otherwise the amount, which names the row that was used.
    auto amountFor = [&](const std::string& event, std::int64_t place) -> std::optional<int> {
        auto items = leaderboard->GetRewardsForPlace(event, place);
        if (!items) return std::nullopt;
        EXPECT_EQ(items->size(), 1u);
        return items->empty() ? -1 : (*items)[0]->Amount().Min();
    };
    EXPECT_EQ(amountFor("spring_7", 1), 1);
    // A place without a row of its own takes the nearest row above it in the ranking: 3 is paid as
    // 2, and 10 as 4.
    EXPECT_EQ(amountFor("spring_7", 3), 2);
    EXPECT_EQ(amountFor("spring_7", 4), 4);
    EXPECT_EQ(amountFor("spring_7", 10), 4);
    EXPECT_EQ(amountFor("spring_7", 11), 11);
    // The last row has no lower end, so place 500 is still paid as 11.
    EXPECT_EQ(amountFor("spring_7", 500), 11);
    // Place 0 lies before the first row. Like an event without ranking content and an unknown
    // event, it gives no list at all rather than an empty one.
    EXPECT_EQ(amountFor("spring_7", 0), std::nullopt);
    EXPECT_EQ(amountFor("plain_1", 1), std::nullopt);
    EXPECT_EQ(amountFor("autumn_1", 1), std::nullopt);
}

TEST_F(EventRankingTest, ClaimingTheLeaderboard) {
    events->ClaimLeaderboard("spring_7");
    // No frame has run yet: the event is marked claimed and both signals are raised within the
    // call, the leaderboard's first. Listeners therefore see the flag already set, ahead of any
    // answer from the server.
    EXPECT_EQ(log, (Strings{"leaderboard spring_7 claimed", "changed spring_7 claimed"}));
    Frame();
    const auto sent = client->SentOf<::ClaimEventRankingRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->event_id(), "spring");
    EXPECT_EQ(sent[0]->event_instance_id(), 7);
    // The claim also asks for the event's info again, next to the claim request itself.
    ASSERT_EQ(client->SentOf<::GetEventInfoRequest>().size(), 1u);
    // Only the claimed flag is set ahead of the reply; the reward has no id before the server
    // sends one, so nothing may be registered yet.
    EXPECT_TRUE(rewards->registered.empty());
    ::ClaimEventRankingReply reply;
    reply.mutable_reward()->set_id(91);
    Answer<::ClaimEventRankingRequest>(reply);
    EXPECT_EQ(rewards->registered, std::vector<std::int64_t>{91});
    EXPECT_EQ(rewards->shown, std::vector<std::int64_t>{91});
    EXPECT_EQ(Claimed(), " claimed");
    // The call hands no task to the test, so an error inside the claim would show up only in this
    // count.
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

TEST_F(EventRankingTest, AFailedClaimIsOfferedAgain) {
    events->ClaimLeaderboard("spring_7");
    Frame();
    // Drops the two entries made by the claim itself, leaving only what the failure causes.
    log.clear();
    Fail<::ClaimEventRankingRequest>();
    // The flag set ahead of the reply is taken back, and the change is signalled after that, as
    // the entry without " claimed" shows. A screen that listens can then offer the claim again.
    EXPECT_EQ(Claimed(), "");
    EXPECT_EQ(log, Strings{"changed spring_7"});
    EXPECT_TRUE(rewards->registered.empty());
    EXPECT_TRUE(rewards->shown.empty());
    // The failure isn't swallowed by the rollback: it is still reported once as unobserved.
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);

    log.clear();
    // Claiming an event that isn't loaded does nothing at all: no signal, no error thrown, and the
    // request count stays at the one from the failed claim.
    events->ClaimLeaderboard("autumn_1");
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(client->SentOf<::ClaimEventRankingRequest>().size(), 1u);
}

TEST_F(EventRankingTest, BestPlayerRankings) {
    ::GetBestPlayerRankingReply byLocation;
    *byLocation.mutable_player_ranking_position() = Reply({1, 2}, {}, 0, 9).player_position();
    // The reply built above borrows the position from the event reply builder. Its self row, place
    // 9, isn't among the top rows, so reading 9 back shows that the reply came through whole.
    auto location = ranking->GetForLocation("forest");
    Frame();
    const auto sentLocation = client->SentOf<::GetBestPlayerRankingRequest>();
    ASSERT_EQ(sentLocation.size(), 1u);
    EXPECT_EQ(sentLocation[0]->location_id(), "forest");
    EXPECT_FALSE(sentLocation[0]->alltime());
    Answer<::GetBestPlayerRankingRequest>(byLocation);
    ASSERT_TRUE(location.IsCompletedSuccessfully());
    EXPECT_EQ(location.Result().player_ranking_position().self().rank(), 9);

    ::GetPreyRankingReply byPrey;
    *byPrey.mutable_player_ranking_position() = Reply({1}, {}, 0, 4).player_position();
    // Rankings by prey use their own request and reply types but follow the same steps; another
    // self place, 4, keeps the two results apart.
    auto prey = ranking->GetForPrey("boar");
    Frame();
    const auto sentPrey = client->SentOf<::GetPreyRankingRequest>();
    ASSERT_EQ(sentPrey.size(), 1u);
    EXPECT_EQ(sentPrey[0]->prey_id(), "boar");
    EXPECT_FALSE(sentPrey[0]->alltime());
    Answer<::GetPreyRankingRequest>(byPrey);
    ASSERT_TRUE(prey.IsCompletedSuccessfully());
    EXPECT_EQ(prey.Result().player_ranking_position().self().rank(), 4);
}

} // namespace
} // namespace Tarsk::Testing
