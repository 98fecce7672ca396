// The event ranking screen (the player alone without ranking content, the top list kept, the claim
// button and the claim) on the screen kit.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/Boxed.h"
#include "engine/assets/Assets.h"
#include "metagame/screens/events/EventLeaderboardEntryViewModel.h"
#include "metagame/screens/events/EventLeaderboardView.h"
#include "metagame/screens/events/EventLeaderboardViewModel.h"
#include "metagame/screens/events/EventRankingScreenView.h"
#include "metagame/screens/events/EventRankingScreenViewModel.h"
#include "metagame/screens/events/EventRankingTemplates.h"
#include "metagame/screens/ranking/LeaderboardViewModel.h"
#include "metagame/screens/ranking/RankingScreenViewModel.h"
#include "metagame/tests/support/screens/RankingTest.h"
#include "metagame/tests/support/EventTestSupport.h"

namespace Tarsk::Testing {
namespace {

namespace EventRanks = Code::Metagame::States::EventRanks;

// ---- The event ranking screen ----

class EventRankingScreenTest : public RankingTest {
protected:
    // Two events cover both sides of the screen: "spring" instance 7 carries ranking info (place
    // 3, rewards to claim), while "plain" instance 1 has none set. The tests address them by id
    // and instance joined with an underscore, "spring_7" and "plain_1".
    void SetUp() override {
        RankingTest::SetUp();
        auto spring = Info("spring", 7, 0, 100, 200);
        spring.mutable_ranking_info()->set_player_rank(3);
        spring.mutable_ranking_info()->set_has_rewards(true);
        LoadEvents({spring, Info("plain", 1, 0, 100, 200)});
    }
    ::GetEventRankingReply Reply(const std::vector<std::int64_t>& top, const std::vector<std::int64_t>& neighbours,
                                 std::int64_t mine) const {
        ::GetEventRankingReply reply;
        *reply.mutable_player_position() = Position(top, neighbours, mine, mine);
        return reply;
    }
};

TEST_F(EventRankingScreenTest, AnEventWithoutRankingShowsThePlayerAloneAndScrollsToIt) {
    auto vm = std::make_shared<EventRanks::EventRankingScreenViewModel>(context, "plain_1");
    EXPECT_EQ(vm->LeaderboardState()->Value(), "scroll_only");
    // Without ranking there is nothing to ask the server for, so the state is already settled
    // right after construction, with no frame run and no reply scripted.
    EXPECT_EQ(client->SentOf<::GetEventRankingRequest>().size(), 0u);
    // The snap index is remembered on the view model even though no view is bound yet; 0 is the
    // index of the player's line, the only one.
    EXPECT_EQ(vm->LastSnap(), std::optional<std::int32_t>(0));
    EXPECT_TRUE(Traced("sound.WindowInvoked"));

    // The lines came before the window listened: binding scrolls to the player's line all the same.
    Engine::Task<Engine::Ref<Engine::SceneObject>> making =
        Engine::Assets::InstantiateAsync(EventRanks::EventRankingScreenAddress(), canvas->transform());
    // The result is read on the next line, so the instantiation has to be finished without a frame
    // in between.
    ASSERT_TRUE(making.IsCompletedSuccessfully());
    auto view = making.Result()->GetComponentInChildren<EventRanks::EventRankingScreenView>(true);
    Size(view->neighborsScrollRect);
    // The position is moved away from the expected 1 first. Otherwise the check after the frame
    // could pass without any scrolling having been done by the binding.
    view->neighborsScrollRect->SetVerticalNormalizedPosition(0.0f);
    view->Setup(vm);
    Frame();
    EXPECT_FLOAT_EQ(view->neighborsScrollRect->verticalNormalizedPosition(), 1.0f);
    const auto& lines = vm->NeighborsLeaderboard()->Value()->ViewModels()->Value();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Rank()->Value(), "--");
    EXPECT_EQ(lines[0]->Points()->Value(), "0");
    EXPECT_EQ(lines[0]->PlaceStateSwitch()->Value(), "player");
    EXPECT_TRUE(lines[0]->RewardViewModels()->Value().empty()) << "a line without a place has no rewards";

    EXPECT_EQ(States(view)["Leaderboard"], "scroll_only");
}

TEST_F(EventRankingScreenTest, AnEmptyTopKeepsTheTopListAndTheClaimButtonIsThePlayersOnly) {
    auto vm = std::make_shared<EventRanks::EventRankingScreenViewModel>(context, "spring_7");
    auto view = Show<EventRanks::EventRankingScreenView>(EventRanks::EventRankingScreenAddress(), vm);
    // The player holds place 12, the third of the five neighbours, which is why index 2 is the
    // player's line throughout this test.
    Answer<::GetEventRankingRequest>(Reply({0, 1, 2}, {10, 11, 12, 13, 14}, 12));
    EXPECT_EQ(vm->LeaderboardState()->Value(), "full");
    const auto top = vm->TopLeaderboard()->Value();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Models().size(), 3u);
    const auto& firstLines = top->ViewModels()->Value();
    EXPECT_EQ(firstLines[0]->Rewards().size(), 1u) << "place 1 has its band's reward";
    EXPECT_EQ(firstLines[0]->RewardViewModels()->Value().size(), 1u);
    EXPECT_EQ(firstLines[0]->RewardViewModels()->Value()[0]->AmountText(), "x10");

    const auto neighbours = vm->NeighborsLeaderboard()->Value();
    Lines buttons;
    for (const auto& line : neighbours->ViewModels()->Value()) buttons.push_back(line->IsButtonOn()->Value() ? "on" : "off");
    // The neighbours are places 10 to 14 in order, so only the third entry, place 12, may read
    // "on"; a button on another player's line would offer a claim that isn't the player's to make.
    EXPECT_EQ(buttons, (Lines{"off", "off", "on", "off", "off"}));

    // The claim: sent once, and the player's button goes off.
    const auto& mine = neighbours->ViewModels()->Value()[2];
    // The claim request is never answered in this test. The button therefore has to go off on
    // sending, without waiting for the reply, which also keeps a second press from sending another
    // claim.
    Engine::Task<> claiming = mine->ClaimCommand()->Fire(ZEV::Base::Boxed());
    Frame();
    EXPECT_EQ(client->SentOf<::ClaimEventRankingRequest>().size(), 1u);
    EXPECT_FALSE(mine->IsButtonOn()->Value());

    // A later ranking with an empty top: the top list stays, only the scrolling list shows.
    auto again = std::make_shared<EventRanks::EventRankingScreenViewModel>(context, "spring_7");
    Live(again);
    Answer<::GetEventRankingRequest>(Reply({0, 1, 2}, {10, 11, 12, 13, 14}, 12));
    // Kept for comparing the value itself later on: the update must leave the old list in place
    // rather than clear it or put a new one there.
    const auto kept = again->TopLeaderboard()->Value();
    ::GetEventRankingReply empty;
    *empty.mutable_player_position() = Position({}, {10, 11}, 11, 11);
    // The update sends a second ranking request. The frame lets it go out before the empty-topped
    // reply is handed over, and the task completes only with that reply.
    Engine::Task<> updating = again->UpdateRanks("spring_7");
    Frame();
    Answer<::GetEventRankingRequest>(empty);
    EXPECT_TRUE(updating.IsCompletedSuccessfully());
    // The state drops from "full" to "scroll_only" while the three top lines stay loaded, so the
    // state alone decides what is shown and the list can't be used to tell whether a top came
    // back.
    EXPECT_EQ(again->LeaderboardState()->Value(), "scroll_only");
    EXPECT_EQ(again->TopLeaderboard()->Value(), kept);
    EXPECT_EQ(again->TopLeaderboard()->Value()->Models().size(), 3u);
}

TEST_F(EventRankingScreenTest, AClaimOnAnOutdatedEventGoesBack) {
    // A plain window goes in first, so that the ranking screen has one beneath it to go back to.
    Add<BareWindow>(Model("below"));
    auto vm = std::make_shared<EventRanks::EventRankingScreenViewModel>(context, "spring_7");
    auto window = Add<EventRanks::EventRankingScreenView>(vm);
    Answer<::GetEventRankingRequest>(Reply({0, 1, 2}, {10, 11, 12, 13, 14}, 12));
    const auto& mine = vm->NeighborsLeaderboard()->Value()->ViewModels()->Value()[2];
    ASSERT_TRUE(mine->IsButtonOn()->Value());
    // The state changes only after the lines were built and the button was seen on. The button is
    // then out of date, so the claim command has to look at the event again when fired.
    events->GetEvent("spring_7")->SetState(Systems::EventModel::StateType::None);
    Engine::Task<> claiming = mine->ClaimCommand()->Fire(ZEV::Base::Boxed());
    // The window reference turns false once the window is gone. Closing may take several frames,
    // hence the wait instead of a single frame.
    ASSERT_TRUE(RunUntil([&] { return !window; }));
    // Going back replaces the claim: no request may reach the server for an event that is no
    // longer active.
    EXPECT_EQ(client->SentOf<::ClaimEventRankingRequest>().size(), 0u);
}

} // namespace
} // namespace Tarsk::Testing
