/*
 * Checks when CallbackHandler runs its callbacks, using a log that the callbacks append to. A
 * handler can be signalled repeatedly, and Reset puts it back to unfinished. Comparing the log
 * after a pass shows both the order and the number of runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/context/CallbackHandler.h"

using Tarsk::Utils::CallbackHandler;

namespace {

using Log = std::vector<std::string>;

TEST(CallbackHandlerTest, ACallbackAddedOnceFinishedRunsAtOnceAndNotAgain) {
    Log log;
    CallbackHandler handler;
    handler.SignalFinished();
    // Runs inside AddCallback because the handler is already finished; it is not kept, so the next
    // signal leaves the log at one entry.
    handler.AddCallback([&] { log.push_back("late"); });
    EXPECT_EQ(log, (Log{"late"}));
    handler.SignalFinished();
    EXPECT_EQ(log, (Log{"late"}));
}

TEST(CallbackHandlerTest, ACallbackAddedBeforeRunsOnEveryPassAlsoAfterReset) {
    Log log;
    CallbackHandler handler;
    CallbackHandler::Action early = [&] { log.push_back("early"); };
    handler.AddCallback(early);
    handler.SignalFinished();
    handler.SignalFinished();
    handler.Reset();
    EXPECT_FALSE(handler.IsFinished());
    handler.SignalFinished();
    // Two passes before Reset and one after it make three entries.
    EXPECT_EQ(log, (Log{"early", "early", "early"}));

    handler.RemoveCallback(early);
    handler.SignalFinished();
    EXPECT_EQ(log.size(), 3u);
}

TEST(CallbackHandlerTest, ACallbackAddedDuringAPassFirstRunsInTheNext) {
    Log log;
    CallbackHandler handler;
    // Limits the nested add to the first pass.
    bool added = false;
    handler.AddCallback([&] {
        log.push_back("first");
        if (!added) {
            added = true;
            handler.AddCallback([&] { log.push_back("added"); });
        }
    });
    handler.SignalFinished();
    EXPECT_EQ(log, (Log{"first"}));
    handler.SignalFinished();
    EXPECT_EQ(log, (Log{"first", "first", "added"}));
}

} // namespace
