/*
 * Checks the update event of BaseObservable: when a signal reaches the listeners under nested
 * locks, in which order they run, what an exception from one of them does, and when UpdateValue
 * counts a value as changed. The lock rules are a table of operation strings, each replayed on a
 * fresh object while a listener records the position of the operation that triggered it. Value
 * changes go through one template, so ints, text, floats and shared pointers are held to the same
 * expectations. The tests share no state; each builds its own observable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/base/BaseObservable.h"
#include "engine/base/Exceptions.h"

using namespace ZEV::Base;

namespace {

// Re-exports three base members as public so that the tests can call them directly. It adds no
// behaviour, so what is measured is the base class itself.
class Observable : public BaseObservable {
public:
    using BaseObservable::Lock;
    using BaseObservable::Unlock;
    using BaseObservable::UpdateValue;
};

struct LockCase {
    const char* name;
    const char* ops; // L lock, U unlock, S signal
    std::vector<int> announcedAt; // indices of the ops during which listeners ran
};

class LockRules : public ::testing::TestWithParam<LockCase> {};

// The result tells both how often and when the listeners ran. For "LSSSU" the signals at 1, 2 and
// 3 leave the list empty and the unlock at 4 adds the single entry {4}.
TEST_P(LockRules, AnnouncementsCollapseToTheFinalUnlock) {
    Observable observable;
    // Declared outside the loop because the listener reads it by reference. A -1 in the result
    // would mean that a listener ran before the first operation.
    int current = -1;
    std::vector<int> announced;
    observable.update.Add([&] { announced.push_back(current); });
    const std::string ops = GetParam().ops;
    for (current = 0; current < static_cast<int>(ops.size()); ++current) {
        switch (ops[static_cast<std::size_t>(current)]) {
        case 'L': observable.Lock(); break;
        case 'U': observable.Unlock(); break;
        case 'S': observable.SignalUpdate(); break;
        }
    }
    EXPECT_EQ(announced, GetParam().announcedAt);
}

// In "LLSUULU" the unlock at 4 announces and uses up the pending signal, so the later pair at 5
// and 6 is silent. In "ULSU" the leading unlock must leave the depth at zero: from -1 the lock
// would only bring it back to 0, and the signal at 2 would announce instead of the unlock at 3.
INSTANTIATE_TEST_SUITE_P(Observable, LockRules,
                         ::testing::Values(LockCase{"unlocked_signal_announces_at_once", "SS", {0, 1}},
                                           LockCase{"three_signals_one_announcement", "LSSSU", {4}},
                                           LockCase{"nested_lock_waits_for_last_unlock", "LLSU", {}},
                                           LockCase{"second_unlock_announces", "LLSUU", {4}},
                                           LockCase{"lock_pair_without_signal_is_silent", "LLSUULU", {4}},
                                           LockCase{"unlock_without_lock_is_silent", "U", {}},
                                           LockCase{"unlock_without_lock_does_not_go_negative", "ULSU", {3}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Does not own the log; the vector must outlive the listener, and several listeners share one to
// give a common order.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnUpdate() { log->push_back(name); }
};

TEST(BaseObservable, ListenersThroughTheInterfaceFollowTheEventRules) {
    Observable observable;
    IObservable& asInterface = observable;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    asInterface.AddUpdateListener({&a, &Listener::OnUpdate});
    asInterface.AddUpdateListener({&b, &Listener::OnUpdate});
    // The same delegate goes in a second time, so the event must keep duplicates and call it again
    // at its later position.
    asInterface.AddUpdateListener({&a, &Listener::OnUpdate});
    observable.SignalUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    log.clear();
    // A fresh delegate of the same object and method removes the last entry.
    EXPECT_TRUE(asInterface.RemoveUpdateListener({&a, &Listener::OnUpdate}));
    observable.SignalUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // It was never registered, so the removal has to report false although another object with the
    // same method is present.
    Listener stranger{&log, "s"};
    EXPECT_FALSE(asInterface.RemoveUpdateListener({&stranger, &Listener::OnUpdate}));
}

TEST(BaseObservable, FailingListenerStopsTheRestAndReachesTheCaller) {
    Observable observable;
    std::vector<std::string> log;
    observable.update.Add([&] { log.push_back("first"); });
    observable.update.Add([] { throw Engine::InvalidOperationException("listener failed"); });
    observable.update.Add([&] { log.push_back("after"); });
    // The exception passes through SignalUpdate to the caller, and the listener added after the
    // failing one is not reached.
    EXPECT_THROW(observable.SignalUpdate(), Engine::InvalidOperationException);
    EXPECT_EQ(log, std::vector<std::string>{"first"});

    log.clear();
    observable.Lock();
    // Must not throw here: under the lock the signal is only remembered. The listeners run inside
    // Unlock, which therefore is the call that passes the exception on.
    observable.SignalUpdate();
    EXPECT_THROW(observable.Unlock(), Engine::InvalidOperationException);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

// A model whose ordering looks only at its id.
struct Model {
    int id;
    std::string label;
    // Both operators ignore the label, so two models with id 1 are equal even when they are
    // distinct objects with different texts.
    auto operator<=>(const Model& other) const { return id <=> other.id; }
    bool operator==(const Model& other) const { return id == other.id; }
};

// A fresh observable per call keeps the counter at 0 or 1. The text in what is added to a failure
// message, since calls of this template share the same lines.
template <class T>
void ExpectUpdate(T initial, T next, bool announces, const char* what) {
    Observable observable;
    int announcements = 0;
    observable.update.Add([&] { ++announcements; });
    T field = initial;
    observable.UpdateValue(field, next);
    EXPECT_EQ(announcements, announces ? 1 : 0) << what;
    if (announces) {
        EXPECT_TRUE(OrderingEquals(field, next)) << what;
    }
}

TEST(BaseObservable, UpdateValueStoresAndAnnouncesOnlyAnOrderingChange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ExpectUpdate(3, 3, false, "equal int");
    ExpectUpdate(3, 4, true, "different int");
    ExpectUpdate(std::string("a"), std::string("a"), false, "equal text");
    ExpectUpdate(std::string("a"), std::string("b"), true, "different text");
    ExpectUpdate(nan, nan, false, "NaN stays NaN");
    ExpectUpdate(1.0f, nan, true, "number to NaN");

    auto first = std::make_shared<Model>(Model{1, "first"});
    auto sameId = std::make_shared<Model>(Model{1, "other object"});
    auto otherId = std::make_shared<Model>(Model{2, "second"});
    ExpectUpdate(first, sameId, false, "distinct objects equal by ordering");
    ExpectUpdate(first, otherId, true, "objects different by ordering");
    ExpectUpdate(std::shared_ptr<Model>(), std::shared_ptr<Model>(), false, "none to none");
    ExpectUpdate(std::shared_ptr<Model>(), first, true, "none to an object");

    // Unchanged means not stored either: the field keeps its own object.
    Observable observable;
    auto field = first;
    observable.UpdateValue(field, sameId);
    // Comparing shared pointers with == looks at the address. The check would fail if sameId had
    // been stored, even though both models have id 1.
    EXPECT_EQ(field, first);
}

} // namespace
