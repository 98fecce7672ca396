// Each fault ends the run with its own code, writes the summary so far with "error" set, and leaves
// the engine torn down cleanly (the sanitizer build checks that no task state is left behind).
#include <gtest/gtest.h>

#include "apps/run/tests/RunTestSupport.h"

namespace Ktvr::Run {
namespace {

TEST(RunFaults, EachFaultEndsTheRunWithItsCodeAndTheSummarySoFar) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        Faults faults;
        int code;
        std::size_t huntsRecorded;
    };
    Faults failLaunch, unobserved, keptOut;
    failLaunch.failLaunch = true;
    unobserved.unobservedFailure = true;
    keptOut.keepPreyOutOfPool = true;
    const Case cases[] = {
        // Held in the rush by a strategy that waits for the barrier, past a deadline of 5 s.
        {"deadline", {"--strategy", "shoot", "--max-sim-seconds", "5"}, {}, Deadline, 0},
        {"failed launch", {}, failLaunch, FailedTask, 0},
        {"unobserved failure", {}, unobserved, UnobservedFailure, 0},
        {"kept out of the pool", {}, keptOut, OutsideThePool, 1},
        {"wave beyond the waves", {"--wave", "3"}, {}, BadUsage, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto args = c.args;
        args.insert(args.end(), {"--hunts", "2", "--seed", "3"});
        auto outcome = Testing::RunWith(args, c.faults);
        EXPECT_EQ(outcome.code, c.code) << outcome.out << outcome.err;
        ASSERT_FALSE(outcome.json.empty());
        auto json = outcome.Json();
        EXPECT_EQ(json["hunts"].size(), c.huntsRecorded);
        ASSERT_TRUE(json["error"].is_object()) << json.dump(2);
        EXPECT_EQ(json["error"]["code"], c.code);
        EXPECT_NE(outcome.out.find("fault (exit " + std::to_string(c.code) + ")"), std::string::npos) << outcome.out;
    }
}

TEST(RunFaults, AFaultIsPrintedEvenWhenQuiet) {
    auto outcome = Testing::RunWith({"--quiet", "--max-sim-seconds", "1"});
    EXPECT_EQ(outcome.code, Deadline);
    EXPECT_EQ(outcome.out.rfind("[", 0), 0u);
    EXPECT_NE(outcome.out.find("hunt 1 ran past 1 simulated seconds"), std::string::npos) << outcome.out;
}

} // namespace
} // namespace Ktvr::Run
