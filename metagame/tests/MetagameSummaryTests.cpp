// The metagame's hunt summary on the screen kit: each prey's line from the hunt and the result
// reply, the reply's reward, and closing into a fresh main screen.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/Boxed.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/main/MetagameMinigameSummaryViewModel.h"
#include "metagame/tests/support/HuntResult.h"
#include "metagame/tests/support/screens/ContentFixture.h"
#include "metagame/tests/support/screens/ScreenTest.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/flow/PreyModel.h"

namespace Tarsk::Testing {
namespace {

using ViewModels::MetagameMinigameSummaryViewModel;
using Details = ::MinigameResultSubmitReply::PreyDetails;

// Builds one reply entry. The id number is what links it to a prey of the hunt, and an empty badge
// list leaves the repeated field empty.
Details Entry(int idNumber, std::vector<::BadgeType> badges, std::int64_t rank) {
    Details entry;
    entry.set_prey_id_number(idNumber);
    for (::BadgeType badge : badges) entry.add_badges(badge);
    entry.set_new_rank(rank);
    return entry;
}

// Sets up a three-prey hunt whose outcome is already decided, so that each test only has to vary
// the server's reply.
class SummaryTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ContentFixture fixture;
        // The content has to be filled before StartScreens(). The value 7 is what each line's
        // MaxStars() is checked against.
        fixture.preysMaxStars = 7;
        fixture.AddTo(*content);
        StartScreens();

        // Prey 10 dies to the stealth shot, 11 escapes, 12 dies in the rush (HuntResult.h).
        hunt = HuntModel(3);
        controllers = MarkThreePreyHunt(*hunt);
    }

    std::shared_ptr<MetagameMinigameSummaryViewModel> Summary(const ::MinigameResultSubmitReply& reply) {
        return std::make_shared<MetagameMinigameSummaryViewModel>(context, hunt, reply);
    }

    std::shared_ptr<Model::MinigameModel> hunt;
    // Kept in the fixture so that the references last beyond SetUp() for the whole test.
    std::vector<Engine::Ref<Controllers::PreyController>> controllers;
};

// The reply lists 11, 10, 10 while the hunt holds 10, 11, 12. Lines must therefore follow the
// hunt's order and find their entries by id number, not by position.
TEST_F(SummaryTest, EachPreyLineTakesItsScoreFromTheHuntAndItsBadgesAndRankFromTheReply) {
    ::MinigameResultSubmitReply reply;
    *reply.add_prey_details() = Entry(11, {::NEW_PREY}, 7);
    *reply.add_prey_details() = Entry(10, {::NEW_PREY, ::PREY_RANK_UP}, 5);
    *reply.add_prey_details() = Entry(10, {::PLAYER_PREY_RECORD}, 99);
    auto summary = Summary(reply);
    const auto& lines = summary->Preys()->Value();
    ASSERT_EQ(lines.size(), 3u);
    const auto& preys = hunt->Preys();

    // Prey 10 matches two entries. The first gives rank 5 and two badges; the second, with rank 99
    // and the record badge, is ignored.
    const auto& dead = *lines[0];
    EXPECT_EQ(dead.PreyId(), preys[0]->Id().value_or(""));
    EXPECT_EQ(dead.Score(), preys[0]->Score());
    EXPECT_EQ(dead.Stars(), preys[0]->Stars());
    EXPECT_TRUE(dead.IsNew());
    EXPECT_TRUE(dead.IsRanking());
    EXPECT_FALSE(dead.IsHighscore()) << "the first entry with the id number counts";
    EXPECT_EQ(dead.Rank(), 5);
    EXPECT_EQ(dead.MaxStars(), 7);
    EXPECT_TRUE(dead.IsPrimary());

    // Prey 11's entry has rank 7 and a new-prey badge. The rank is kept, but the badge, score and
    // stars are dropped because the prey got away.
    const auto& escaped = *lines[1];
    EXPECT_FALSE(escaped.IsDead());
    EXPECT_EQ(escaped.Score(), 0);
    EXPECT_EQ(escaped.Stars(), 0);
    EXPECT_EQ(escaped.Rank(), 7);
    EXPECT_FALSE(escaped.IsNew()) << "an escaped prey shows no badge";

    // Prey 12 has no entry in the reply, so its rank falls back to 0 and no badge is set, although
    // it was killed.
    const auto& unlisted = *lines[2];
    EXPECT_TRUE(unlisted.IsDead());
    EXPECT_EQ(unlisted.Rank(), 0);
    EXPECT_FALSE(unlisted.IsNew() || unlisted.IsRanking() || unlisted.IsHighscore() || unlisted.IsCross());
}

TEST_F(SummaryTest, ARankBeyondThirtyTwoBitsIsHeldAtTheBound) {
    // Passed straight to Create(), so the summary itself can be built from an empty reply.
    MetagameMinigameSummaryViewModel::PreyDetails details;
    *details.Add() = Entry(10, {}, std::int64_t{1} << 40);
    auto summary = Summary({});
    // The rank sent is 1099511627776, while the 32-bit maximum is 2147483647. Plain truncation
    // would keep only the low 32 bits and give 0, so the check tells clamping from cutting off.
    EXPECT_EQ(summary->Create(*hunt->Preys()[0], details)->Rank(), std::numeric_limits<std::int32_t>::max());
    // The same distance below zero must stop at the lower bound.
    details.Mutable(0)->set_new_rank(-(std::int64_t{1} << 40));
    EXPECT_EQ(summary->Create(*hunt->Preys()[0], details)->Rank(), std::numeric_limits<std::int32_t>::min());
}

TEST_F(SummaryTest, ClosingClaimsTheRewardIfAnyAndChangesToANewMainscreen) {
    struct Row {
        const char* name;
        bool withReward;
    };
    // Both rows run in one fixture, so the recorded ids are cleared at the start of each round.
    for (const Row row : {Row{"no reward", false}, Row{"a reward", true}}) {
        SCOPED_TRACE(row.name);
        rewards->registered.clear();
        rewards->claimed.clear();
        ::MinigameResultSubmitReply reply;
        if (row.withReward) {
            // Calling mutable_reward() is what makes the reward present in the reply. The first
            // row skips it and leaves the field unset.
            reply.mutable_reward()->set_id(808);
            auto* currency = reply.mutable_reward()->add_currencies();
            currency->set_currency(::SC);
            currency->set_amount(3);
        }
        auto summary = Summary(reply);
        // The reward is registered as soon as the view model is built, before its window opens.
        // Claiming waits until the window is closed.
        EXPECT_EQ(rewards->registered, row.withReward ? std::vector<std::int64_t>{808} : std::vector<std::int64_t>{});
        // The view belongs to the minigame and works with the base view model, so the metagame's
        // model is handed over as that type.
        std::shared_ptr<ViewModels::MinigameSummaryViewModel> shown = summary;
        Engine::Task<Engine::Ref<Views::MinigameSummaryView>> opening = windows->ChangeWindow<Views::MinigameSummaryView>(shown);
        ASSERT_TRUE(RunUntil([&] { return opening.IsCompleted(); }));
        ASSERT_TRUE(opening.IsCompletedSuccessfully()) << FailureOf(opening);

        Engine::Task<> closing = summary->CloseClicked()->Fire(ZEV::Base::Boxed());
        // Waits for both the click's task and the disappearance of the window, since one may come
        // before the other.
        ASSERT_TRUE(RunUntil([&] { return closing.IsCompleted() && Windows<Views::MinigameSummaryView>().empty(); }));
        EXPECT_TRUE(closing.IsCompletedSuccessfully()) << FailureOf(closing);
        EXPECT_EQ(rewards->claimed, row.withReward ? std::vector<std::int64_t>{808} : std::vector<std::int64_t>{});
        const auto hubs = Windows<Views::MainscreenView>();
        // In the second round a main screen from the first already existed, so a count of one also
        // shows that the old one was replaced.
        ASSERT_EQ(hubs.size(), 1u);
        EXPECT_TRUE(hubs[0]->Model());
    }
}

} // namespace
} // namespace Tarsk::Testing
