// What the printed run says: the kill-all bot's aim.
#include <string>

#include <gtest/gtest.h>

#include "apps/run/tests/RunTestSupport.h"

namespace Ktvr::Run {
namespace {

// A view put on a prey coasts on by the touch look's inertia; the bot keeps it there, so what it fires
// at it hits, and kill-all leaves no prey alive.
TEST(RunText, TheKillAllBotHitsWhatItShootsAtAndLeavesNoPreyAlive) {
    auto outcome = Testing::RunWith({"--hunts", "20", "--seed", "1", "--strategy", "kill-all"});
    ASSERT_EQ(outcome.code, Success) << outcome.out;
    const auto totals = outcome.Json()["totals"];
    EXPECT_EQ(totals["kills"], totals["prey"]);
    EXPECT_NE(outcome.out.find("shot at "), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("missed"), std::string::npos) << outcome.out;
}

} // namespace
} // namespace Ktvr::Run
