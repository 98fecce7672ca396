/*
 * Exercises a watcher that combines several observables into one value, through a converter that
 * reads their recorded values by id. Sources are added and removed while the watcher is open;
 * Close ends that phase and converts, and only then can On start listening. While on, an update of
 * a source records its value, if it has one and an id, and converts again. Off drops the
 * listeners, and the next On reads the sources afresh without announcing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Announced.h"
#include "core/base/BaseObservable.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "mvvm/mvvm/MultiWatcher.h"

using namespace ZEV::MVVM;
using Testing::Announced;

namespace {

using IntValue = ModifiableValue<int>;

// An id with no record reads as 0, so with only "a" added the sum is just the value of a.
int Sum(const IMultiWatcherState& state) { return state.GetValue<int>("a") + state.GetValue<int>("b"); }

TEST(MultiWatcher, MustBeClosedBeforeSwitchingOnAndCannotChangeAfterwards) {
    auto a = std::make_shared<IntValue>(1);
    int calls = 0;
    MultiWatcher<int> watcher([&](const IMultiWatcherState& s) { return ++calls, Sum(s); }, false);
    watcher.Add(a, "a");
    EXPECT_EQ(watcher.Value(), 0) << "nothing is computed while open";
    // A try block and not EXPECT_THROW, because the message is checked too. FAIL ends the test if
    // On returns normally.
    try {
        watcher.On();
        FAIL() << "switched on while open";
    } catch (const MultiWatcherException& e) {
        EXPECT_STREQ(e.what(), "Watcher not closed before switching on.");
    }
    EXPECT_FALSE(watcher.IsOn()) << "a failed switch-on leaves the watcher off";
    EXPECT_EQ(a->update.Count(), 0u);

    // Close returns the watcher, which allows the chained call; the second call changes nothing
    // and does not convert again.
    watcher.Close().Close();
    EXPECT_EQ(calls, 1) << "Close converts once";
    EXPECT_EQ(watcher.Value(), 1);
    // The unary plus turns each lambda into a plain function pointer. Without it the two have
    // different types and the braced list could not be deduced.
    for (auto change : {+[](MultiWatcher<int>& w, std::shared_ptr<IntValue> v) { w.Add(v, "c"); },
                        +[](MultiWatcher<int>& w, std::shared_ptr<IntValue> v) { w.Remove(v); }}) {
        try {
            change(watcher, a);
            FAIL() << "changed after Close";
        } catch (const MultiWatcherException& e) {
            EXPECT_STREQ(e.what(), "Watcher closed. Cannot add or remove items.");
        }
    }
    watcher.On();
    EXPECT_TRUE(watcher.IsOn());
}

TEST(MultiWatcher, RecordsValuesByIdAndConvertsAtEveryUpdate) {
    auto a = std::make_shared<IntValue>(1), b = std::make_shared<IntValue>(2), alsoB = std::make_shared<IntValue>(30);
    auto anonymous = std::make_shared<IntValue>(100);
    auto signal = std::make_shared<ZEV::Base::BaseObservable>();
    MultiWatcher<int> watcher(Sum, false);
    // Two sources share the id "b", and one has no id, so its value cannot be read but its updates
    // still count. The sum is 1 + 30, because alsoB was added after b.
    watcher.Add(a, "a").Add(b, "b").Add(alsoB, "b").Add(anonymous).Add(signal, "signal").Close();
    Announced<int> announced(watcher);
    EXPECT_EQ(watcher.Value(), 31) << "the later observable under an id records into the same slot";
    EXPECT_EQ(watcher.GetValue<int>("never added"), 0);
    EXPECT_EQ(watcher.GetValue<int>("signal"), 0) << "a parameterless observable records nothing";
    EXPECT_THROW(watcher.GetValue<std::string>("a"), Engine::InvalidCastException);

    watcher.On();
    // Writing b puts 5 in the shared slot, giving 1 + 5 = 6. The next two updates change no
    // readable record and announce 6 again, and alsoB then writes 7, giving 8.
    b->Setup(5);
    anonymous->Setup(101);
    signal->SignalUpdate();
    alsoB->Setup(7);
    EXPECT_EQ(announced.values, (std::vector<int>{6, 6, 6, 8})) << "every source is listened to";

    watcher.Off();
    a->Setup(10);
    b->Setup(20);
    EXPECT_EQ(announced.values.size(), 4u);
    // Sources are read in the order they were added, so b's 20 is overwritten by alsoB's 7, and
    // the sum is 10 + 7.
    watcher.On();
    EXPECT_EQ(watcher.Value(), 17) << "switch-on reads the sources again (the last one under an id wins)";
    EXPECT_EQ(announced.values.size(), 4u) << "and announces nothing";
}

TEST(MultiWatcher, TheRecordUnderAnIdHasTheTypeOfItsLatestValueAndGoesWithARemovedSource) {
    auto number = std::make_shared<IntValue>(4);
    auto text = std::make_shared<ModifiableValue<std::string>>("four");
    MultiWatcher<int> watcher([](const IMultiWatcherState&) { return 0; }, false);
    watcher.Add(number, "x").Add(text, "x");
    // Readable while still open, so Add itself records the value; only the conversion waits for
    // Close.
    EXPECT_EQ(watcher.GetValue<std::string>("x"), "four");
    EXPECT_THROW(watcher.GetValue<int>("x"), Engine::InvalidCastException);
    // Removing text deletes the record and does not bring back number's earlier value, so "x"
    // stays empty until the sources are read again.
    watcher.Remove(text);
    EXPECT_EQ(watcher.GetValue<int>("x"), 0) << "the record went with the source that wrote it";
    watcher.Close();
    watcher.On();
    EXPECT_EQ(watcher.GetValue<int>("x"), 4) << "switching on records the remaining source";
    number->Setup(5);
    EXPECT_EQ(watcher.GetValue<int>("x"), 5);
    EXPECT_THROW(watcher.GetValue<std::string>("x"), Engine::InvalidCastException);
}

TEST(MultiWatcher, ComparesBeforeUpdatingOnlyWhenAskedAndTheResultIsOrdered) {
    struct Unordered {
        int sum = 0;
    };
    struct Case {
        bool compare;
        std::size_t orderedAnnouncements, unorderedAnnouncements;
    };
    // Writing a changes the sum from 3 to 4, and the signal then gives 4 once more. That repeat is
    // dropped only when comparison is asked for and the result type is ordered, so Unordered
    // announces twice in both cases.
    for (const Case& c : {Case{false, 2, 2}, Case{true, 1, 2}}) {
        auto a = std::make_shared<IntValue>(1), b = std::make_shared<IntValue>(2);
        auto signal = std::make_shared<ZEV::Base::BaseObservable>();
        MultiWatcher<int> ordered(Sum, c.compare);
        MultiWatcher<Unordered> unordered([](const IMultiWatcherState& s) { return Unordered{Sum(s)}; }, c.compare);
        ordered.Add(a, "a").Add(b, "b").Add(signal).Close().On();
        unordered.Add(a, "a").Add(b, "b").Add(signal).Close().On();
        Announced<int> orderedSeen(ordered);
        Announced<Unordered> unorderedSeen(unordered);
        a->Setup(2);
        signal->SignalUpdate(); // the same sum again
        EXPECT_EQ(orderedSeen.values.size(), c.orderedAnnouncements) << "compare " << c.compare;
        EXPECT_EQ(unorderedSeen.values.size(), c.unorderedAnnouncements) << "compare " << c.compare;
    }
}

TEST(MultiWatcher, SwitchesAddedSwitchablesWithItselfAndRemoveStopsATarget) {
    auto a = std::make_shared<IntValue>(1), b = std::make_shared<IntValue>(2);
    auto inner = std::make_shared<MultiWatcher<int>>(Sum, false);
    // Closed here because the outer watcher will switch it on, and an open watcher throws at that
    // point.
    inner->Add(a, "a").Add(b, "b").Close();
    auto c = std::make_shared<IntValue>(0);

    MultiWatcher<int> outer([](const IMultiWatcherState& s) { return s.GetValue<int>("inner") * 10; }, false);
    outer.Add(inner, "inner").Add(c, "c");
    outer.Remove(c);
    outer.Remove(std::make_shared<IntValue>(0)); // never added: nothing happens
    outer.Close();
    EXPECT_EQ(outer.Value(), 30);

    Announced<int> announced(outer);
    outer.On();
    EXPECT_TRUE(inner->IsOn());
    EXPECT_EQ(c->update.Count(), 0u) << "a removed observable is not listened to";
    // The change travels through both watchers: inner computes 5 + 2 = 7 and announces it, outer
    // records that under "inner" and converts it to 70.
    a->Setup(5);
    EXPECT_EQ(announced.values, std::vector<int>{70});
    outer.Off();
    EXPECT_FALSE(inner->IsOn());
    // Switching outer off also switches inner off, which in turn releases inner's listener on a.
    EXPECT_EQ(a->update.Count(), 0u);
}

TEST(MultiWatcher, AConverterFailingAtSwitchOnLeavesTheWatcherOffAndDeafToNothing) {
    auto a = std::make_shared<IntValue>(1);
    bool fail = false;
    MultiWatcher<int> watcher([&](const IMultiWatcherState& s) {
        if (fail) throw std::runtime_error("broken");
        return s.GetValue<int>("a");
    }, false);
    watcher.Add(a, "a").Close();
    // Set only after Close, since Close runs the converter too and would throw there.
    fail = true;
    EXPECT_THROW(watcher.On(), std::runtime_error);
    EXPECT_FALSE(watcher.IsOn());
    EXPECT_EQ(a->update.Count(), 0u) << "no listener is left behind";
    fail = false;
    // The failed attempt must leave nothing that blocks a second one; the watcher comes on and
    // hears the next change of a.
    watcher.On();
    a->Setup(2);
    EXPECT_EQ(watcher.Value(), 2);
}

} // namespace
