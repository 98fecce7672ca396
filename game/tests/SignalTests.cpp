/*
 * Pins down how signals list, call and drop their callbacks, above all when the list changes in
 * the middle of a dispatch. A callback is recognised by its object and method, or as a copy of the
 * same delegate, and this identity decides both what counts as a duplicate and what a removal
 * finds. Subscription and SignalWatcher are built on top of that and take the callback out when
 * they are destroyed. Most tests let the callbacks write into a log and compare it with the
 * expected order of calls. Signals can also be fetched from a context, which creates a missing one
 * on first request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineTest.h"
#include "game/context/PlayerLoadedSignal.h"
#include "game/context/SecondPassed.h"
#include "game/context/SignalWatcher.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/tests/AllocationCounterUse.h"
#include "game/tests/ContextFixtures.h"

using namespace Tarsk;
using namespace Tarsk::Code::Signals;
using Tarsk::Testing::AllocationCounter;

namespace {

// Writes its name into a shared log on every call.
struct Listener {
    std::string name;
    // Not owned: the log has to outlive the listener, so the tests declare it first.
    std::vector<std::string>* log;
    void OnFlag(const bool& value) { log->push_back(name + (value ? ":on" : ":off")); }
    void OnPassed() { log->push_back(name); }
};

using Log = std::vector<std::string>;

TEST(SignalTest, ACallbackIsListedOnceAndOneRemovalSilencesIt) {
    Log log;
    Listener a{"a", &log};
    Systems::UxTransparencyChangedSignal signal;
    signal.AddListener({&a, &Listener::OnFlag});
    // Built separately from the first delegate, yet equal to it, since object and method are the
    // same. The second listing is therefore ignored and a single removal is enough.
    signal.AddListener({&a, &Listener::OnFlag});
    signal.Dispatch(true);
    EXPECT_EQ(log, (Log{"a:on"}));

    signal.RemoveListener({&a, &Listener::OnFlag});
    signal.Dispatch(false);
    EXPECT_EQ(log, (Log{"a:on"}));

    // A lambda is found again by a copy of its delegate.
    int calls = 0;
    // Held in a variable so that both additions and the removal receive copies of one delegate.
    Signal<>::Callback counted = [&] { ++calls; };
    Systems::SecondPassed passed;
    passed.AddListener(counted).AddListener(counted);
    passed.Dispatch();
    passed.RemoveListener(counted);
    passed.Dispatch();
    EXPECT_EQ(calls, 1);
}

TEST(SignalTest, TheSameMethodOfTwoObjectsMakesTwoListenersRunInOrderOfAddition) {
    Log log;
    // Added as b, then a, so the expected log cannot be met by sorting the names.
    Listener a{"a", &log}, b{"b", &log};
    Systems::PlayerLoadedSignal signal;
    // AddListener returns the signal, so the calls chain.
    Signal<>& chained = signal.AddListener({&b, &Listener::OnPassed}).AddListener({&a, &Listener::OnPassed});
    EXPECT_EQ(&chained, &signal);
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"b", "a"}));
}

// A dispatch calls the callbacks listed when it began that are still listed at their turn.
struct SignalCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    // Lists the callbacks of the case, which log through the signal's payload.
    std::function<void(Signal<int>&, Log&, std::vector<std::shared_ptr<void>>& keep)> arrange;
    // The log after a dispatch of 1 and then of 2; entries are a callback's name followed by the
    // payload it got.
    Log expected;
};

class SignalDispatchRules : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalDispatchRules, TwoDispatches) {
    Log log;
    // Owns callbacks that must outlive arrange, such as one that another callback reaches by raw
    // pointer. Declared before the signal, it is destroyed after it.
    std::vector<std::shared_ptr<void>> keep;
    Signal<int> signal;
    GetParam().arrange(signal, log, keep);
    signal.Dispatch(1);
    signal.Dispatch(2);
    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalDispatchRules,
    ::testing::Values(
        SignalCase{"RemovedSelfAndAddedDuringTheDispatch",
                   [](Signal<int>& signal, Log& log, auto& keep) {
                       auto late = std::make_shared<Signal<int>::Callback>(
                           [&log](const int& v) { log.push_back("late" + std::to_string(v)); });
                       // Created empty first, because the lambda needs the address of the delegate
                       // it is stored in. It captures a raw pointer, as a shared one would make
                       // the delegate own itself and never be freed.
                       auto self = std::make_shared<Signal<int>::Callback>();
                       *self = [&signal, &log, late, me = self.get()](const int& v) {
                           log.push_back("self" + std::to_string(v));
                           signal.RemoveListener(*me);
                           // Listed while dispatch 1 is running, so late has to wait: dispatch 1
                           // logs self1 and after1, dispatch 2 logs after2 and late2.
                           signal.AddListener(*late);
                       };
                       signal.AddListener(*self);
                       signal.AddListener([&log](const int& v) { log.push_back("after" + std::to_string(v)); });
                       keep = {late, self};
                   },
                   {"self1", "after1", "after2", "late2"}},
        SignalCase{"RemovedLaterCallbackIsSkipped",
                   [](Signal<int>& signal, Log& log, auto&) {
                       auto later = std::make_shared<Signal<int>::Callback>(
                           [&log](const int& v) { log.push_back("later" + std::to_string(v)); });
                       signal.AddListener([&signal, &log, later](const int& v) {
                           log.push_back("remover" + std::to_string(v));
                           // Runs before later has its turn, so later1 is never logged. In
                           // dispatch 2 it removes a callback that is no longer listed, which must
                           // do no harm.
                           signal.RemoveListener(*later);
                       });
                       signal.AddListener(*later);
                   },
                   {"remover1", "remover2"}},
        SignalCase{"RemovedEarlierCallbackRanAlready",
                   [](Signal<int>& signal, Log& log, auto&) {
                       auto earlier = std::make_shared<Signal<int>::Callback>(
                           [&log](const int& v) { log.push_back("earlier" + std::to_string(v)); });
                       signal.AddListener(*earlier);
                       signal.AddListener([&signal, &log, earlier](const int& v) {
                           log.push_back("remover" + std::to_string(v));
                           // Too late for dispatch 1, where earlier1 is already logged, but
                           // dispatch 2 no longer calls it.
                           signal.RemoveListener(*earlier);
                       });
                   },
                   {"earlier1", "remover1", "remover2"}},
        SignalCase{"ReaddedAfterRemovalWaitsForTheNextDispatch",
                   [](Signal<int>& signal, Log& log, auto&) {
                       auto moved = std::make_shared<Signal<int>::Callback>(
                           [&log](const int& v) { log.push_back("moved" + std::to_string(v)); });
                       // Shared, so that copies of the callback see the same flag.
                       auto done = std::make_shared<bool>(false);
                       signal.AddListener([&signal, moved, done](const int&) {
                           // Without this stop dispatch 2 would move the callback again and moved2
                           // would never be logged.
                           if (*done) return;
                           *done = true;
                           signal.RemoveListener(*moved);
                           // The new listing counts as an addition made during the dispatch,
                           // although the same callback was listed when it began. That is why
                           // there is no moved1.
                           signal.AddListener(*moved);
                       });
                       signal.AddListener(*moved);
                   },
                   {"moved2"}},
        SignalCase{"NestedDispatchRunsTheListAsItStandsThen",
                   [](Signal<int>& signal, Log& log, auto&) {
                       auto later = std::make_shared<Signal<int>::Callback>(
                           [&log](const int& v) { log.push_back("later" + std::to_string(v)); });
                       signal.AddListener([&signal, &log, later](const int& v) {
                           log.push_back("outer" + std::to_string(v));
                           // Lets only payload 1 go on; otherwise the nested dispatch would start
                           // another one without end.
                           if (v != 1) return;
                           // Starts from the full list and logs outer10 and later10. After the
                           // removal below, the outer dispatch finds later gone and skips it, so
                           // there is no later1.
                           signal.Dispatch(10);
                           signal.RemoveListener(*later); // after the nested dispatch ran it
                       });
                       signal.AddListener(*later);
                   },
                   {"outer1", "outer10", "later10", "outer2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A watcher destroyed by an earlier callback of the same dispatch is not called: its object is gone.
TEST(SignalTest, AWatcherDestroyedByAnEarlierCallbackIsNotCalled) {
    Log log;
    auto signal = std::make_shared<Systems::UxTransparencyChangedSignal>();
    auto listener = std::make_unique<Listener>(Listener{"gone", &log});
    auto watcher = std::make_unique<SignalWatcher<bool>>(SignalWatcher<bool>::Handler(listener.get(), &Listener::OnFlag), signal);
    // Added before the watcher is switched on, so it runs first. It drops the watcher before the
    // listener, because the watcher's handler points to the listener.
    signal->AddListener([&](const bool&) {
        log.push_back("closer");
        watcher.reset();
        listener.reset();
    });
    watcher->On();
    signal->Dispatch(true);
    EXPECT_EQ(log, (Log{"closer"}));
    // What remains is the closing callback; the watcher removed its own on destruction, even in
    // the middle of a dispatch.
    EXPECT_EQ(signal->Count(), 1u);
}

TEST(SignalTest, ASubscriptionTakesItsCallbackOutWhenItGoes) {
    Log log;
    Listener a{"a", &log};
    Systems::UxTransparencyChangedSignal signal;
    {
        // Both subscriptions end with this block, while the signal outlives them. The empty second
        // one goes first, being declared last, and the first then removes the listing.
        Engine::Subscription first = signal.Subscribe({&a, &Listener::OnFlag});
        Engine::Subscription again = signal.Subscribe({&a, &Listener::OnFlag});
        EXPECT_TRUE(first);
        EXPECT_FALSE(again) << "listed already: the listing is the first subscription's";
        signal.Dispatch(true);
    }
    signal.Dispatch(false);
    EXPECT_EQ(log, (Log{"a:on"}));
    EXPECT_EQ(signal.Count(), 0u);
}

TEST(SignalTest, AFailingCallbackEndsTheDispatchAndReachesTheCaller) {
    int second = 0;
    Signal<std::string, int, float, bool> signal;
    signal.AddListener([](const std::string&, const int&, const float&, const bool&) {
        throw Engine::InvalidOperationException("listener failed");
    });
    signal.AddListener([&](const std::string& s, const int& i, const float& f, const bool& b) {
        // Matches exactly the values dispatched below, so a count of zero means that this callback
        // was not reached.
        if (s == "x" && i == 1 && f == 2.5f && b) ++second;
    });
    EXPECT_THROW(signal.Dispatch("x", 1, 2.5f, true), Engine::InvalidOperationException);
    EXPECT_EQ(second, 0);
}

TEST(SignalTest, DispatchingToFiveListenersAllocatesNothingOnceWarm) {
    int calls = 0;
    Signal<std::string, int> signal;
    // One lambda expression evaluated five times gives five separate listeners, not duplicates;
    // the sum at the end depends on it.
    for (int i = 0; i < 5; ++i)
        signal.AddListener(
            [&](const std::string& text, const int& n) { calls += n + static_cast<int>(text.size()); });
    const std::string payload(100, 'p'); // too long for the small-string buffer, so a copy would allocate
    // The warm-up: whatever the signal allocates on its first dispatch happens before the counter
    // exists.
    signal.Dispatch(payload, 0);

    std::size_t allocations = 0;
    {
        // The block keeps the counter to the dispatches alone, so allocations made by the checks
        // below are not included.
        AllocationCounter counter;
        for (int i = 0; i < 10; ++i)
            signal.Dispatch(payload, 1);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // The warm-up adds 5 calls of 0 + 100, which is 500; the ten counted dispatches add 50 calls
    // of 1 + 100, which is 5050.
    EXPECT_EQ(calls, 5 * 100 + 50 * 101);
}

class SignalLocatorTest : public Engine::Testing::EngineTest {};

TEST_F(SignalLocatorTest, ASignalNobodyAddedIsMadeOnceAndSharedThroughTheContext) {
    auto context = std::make_shared<Tarsk::Testing::TestContext>();
    std::shared_ptr<Systems::PlayerLoadedSignal> added;
    // Create has to run this hook. Were it skipped, added would stay null, while Get would make a
    // signal of its own and the comparison would fail.
    context->addSignals = [&](Tarsk::Testing::TestContext& c) {
        added = c.Signals().Add<Systems::PlayerLoadedSignal>();
    };
    context->Create(nullptr);
    EXPECT_EQ(context->Signals().Get<Systems::PlayerLoadedSignal>(), added);

    // Nobody added this type, so the first Get creates it and the second must find the same
    // object.
    auto first = context->Signals().Get<Systems::SecondPassed>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(context->Signals().Get<Systems::SecondPassed>(), first);
}

TEST(SignalWatcherTest, OnTwiceSubscribesOnceAndOffTwiceUnsubscribesOnce) {
    Log log;
    Listener a{"a", &log};
    auto signal = std::make_shared<Systems::UxTransparencyChangedSignal>();
    SignalWatcher<bool> watcher({&a, &Listener::OnFlag}, signal);
    EXPECT_FALSE(watcher.IsOn());
    watcher.On();
    watcher.On();
    signal->Dispatch(true);
    EXPECT_EQ(log, (Log{"a:on"}));

    watcher.Off();
    // The signal cannot tell this listing from the watcher's own, so the watcher has to remember
    // that it is off. An Off that removed regardless would silence this callback and a:off would
    // be missing.
    signal->AddListener({&a, &Listener::OnFlag}); // the same callback, added by someone else
    watcher.Off();
    signal->Dispatch(false);
    EXPECT_EQ(log, (Log{"a:on", "a:off"})) << "the second Off removed nothing";
}

TEST(SignalWatcherTest, AWatcherDestroyedWhileOnLeavesNoListener) {
    Log log;
    auto signal = std::make_shared<Systems::PlayerLoadedSignal>();
    {
        auto listener = std::make_unique<Listener>(Listener{"gone", &log});
        // Declared after the listener and so destroyed before it, which takes the callback out
        // while its object still exists.
        SignalWatcher<> watcher({listener.get(), &Listener::OnPassed}, signal);
        watcher.On();
        signal->Dispatch();
    }
    signal->Dispatch();
    EXPECT_EQ(log, (Log{"gone"}));

    // With no signal the watcher still keeps its on and off state, and neither call may fail.
    SignalWatcher<> unbound([] {}, nullptr);
    unbound.On();
    EXPECT_TRUE(unbound.IsOn());
    unbound.Off();
}

} // namespace
