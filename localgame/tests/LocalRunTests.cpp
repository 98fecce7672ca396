// One whole local run from its seed: start, three hunts played by the scripted player (kill-all),
// their summaries and claims, each back on a fresh main screen.
#include "engine/ui/Button.h"
#include "localgame/screens/LocalMinigameSummaryViewModel.h"
#include "localgame/tests/support/LocalGameFixture.h"

namespace Tarsk::LocalGame::Testing {
namespace {

class LocalRunTest : public LocalGameTest {};

TEST_F(LocalRunTest, ThreeHuntsWithSummariesAndClaimsLeaveTheSceneAsTheFirstDid) {
    runSeed = 7;
    Boot();
    std::size_t afterFirst = 0;
    std::vector<int> seeds;
    for (int hunt = 0; hunt < 3; ++hunt) {
        SCOPED_TRACE(hunt);
        auto screen = Mainscreen();
        ASSERT_TRUE(screen);
        Engine::Task<> fired = screen->BeginMinigameCommand()->Fire(ZEV::Base::Boxed{});
        ASSERT_TRUE(Play([&] { return fired.IsCompleted(); })) << FailuresText();
        fired.Result();
        seeds.push_back(Launcher()->LastHuntSeed());
        auto summary = Summary();
        ASSERT_TRUE(summary);
        ASSERT_TRUE(summary->okButton);
        Frames(2);
        summary->okButton->Click();
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return !Summary() && Mainscreen(); })) << FailuresText();
        Frames(2);
        if (hunt == 0) afterFirst = LiveObjects();
        if (hunt == 2) {
            EXPECT_EQ(LiveObjects(), afterFirst);
        }
    }
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u) << FailuresText();
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_NE(seeds[1], seeds[2]);
}

} // namespace
} // namespace Tarsk::LocalGame::Testing
