/*
 * Checks how watchers derive a value from one or more sources, and when they convert, announce or
 * stay silent. The tests change a source, then compare the watcher's stored Value with the
 * announcements gathered by Announced. Listening is gated by On and Off, so the order of Setup, On
 * and Off calls decides each expected result. Further tests cover replaced, missing and destroyed
 * participants, the text helpers, and the absence of heap allocations during a dispatch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "core/base/BaseObservable.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "mvvm/mvvm/MultiValueWatcher.h"
#include "mvvm/mvvm/ObservableValueWatcher.h"
#include "mvvm/mvvm/ObservableValueWatcherString.h"
#include "mvvm/mvvm/ValueHelper.h"
#include "mvvm/mvvm/ValueWatcher.h"

using namespace ZEV::MVVM;

namespace {

using IntValue = ModifiableValue<int>;

// Records what a watcher announces.
template <class T>
struct Announced {
    // The listener captures this, so the object must stay at its address and exist for as long as
    // the watcher may announce; a copy would record nothing new.
    explicit Announced(IObservableValue<T>& watcher) {
        watcher.AddUpdateListener([this](const T& v) { values.push_back(v); });
    }
    std::vector<T> values;
};

std::string Twice(const int& v) { return std::to_string(v * 2); }

TEST(ObservableValueWatcher, ListensOnlyWhileOnAndConvertsAtSwitchOn) {
    auto source = std::make_shared<IntValue>(1);
    // The final true converts in the constructor, so source 1 already gives "2" before the first
    // On.
    ObservableValueWatcher<int, std::string> watcher(Twice, source, true);
    Announced<std::string> announced(watcher);
    EXPECT_EQ(watcher.Value(), "2");

    source->Setup(2);
    EXPECT_EQ(watcher.Value(), "2") << "ignores the source while off";
    // On converts the source's present 2 into "4", catching up on the change missed while off.
    watcher.On();
    EXPECT_EQ(watcher.Value(), "4");
    EXPECT_TRUE(announced.values.empty()) << "switching on announces nothing";

    source->Setup(3);
    watcher.Off();
    source->Setup(4);
    // Just the 3 arrived while on, giving "6"; the 4 set after Off changes neither the list nor
    // the value.
    EXPECT_EQ(announced.values, std::vector<std::string>{"6"});
    EXPECT_EQ(watcher.Value(), "6");
}

TEST(ObservableValueWatcher, WithoutConvertingInTheConstructorHoldsTheDefaultUntilSwitchedOn) {
    auto source = std::make_shared<IntValue>(5);
    int converted = 0;
    // The comma operator counts the call and then yields v, so converted shows whether the
    // constructor ran the converter.
    ObservableValueWatcher<int, int> watcher([&](const int& v) { return ++converted, v; }, source, false);
    EXPECT_EQ(watcher.Value(), 0);
    EXPECT_EQ(converted, 0);
    watcher.On();
    EXPECT_EQ(watcher.Value(), 5);
}

TEST(ObservableValueWatcher, ASourceThatFiresAnUnchangedValueStillMakesItFire) {
    // Record declares no operator==, so two records with the same x cannot be compared with ==.
    // The converted result is 0 both times, which shows that the watcher does not filter out a
    // repeated result either.
    struct Record {
        int x = 0;
    };
    auto source = std::make_shared<ModifiableValue<Record>>();
    ObservableValueWatcher<Record, int> watcher([](const Record& r) { return r.x; }, source, true);
    Announced<int> announced(watcher);
    watcher.On();
    source->Setup(Record{});
    source->Setup(Record{});
    EXPECT_EQ(announced.values, (std::vector<int>{0, 0}));
}

TEST(ObservableValueWatcher, SetupFollowsTheNewSourceAndFiresOnlyWhileOn) {
    auto first = std::make_shared<IntValue>(1);
    auto second = std::make_shared<IntValue>(10);
    ValueWatcher<int> watcher(first);
    Announced<int> announced(watcher);

    watcher.Setup(second);
    EXPECT_EQ(watcher.Value(), 10);
    EXPECT_TRUE(announced.values.empty()) << "Setup while off";

    watcher.On();
    // Going back to first while on announces its 1 at once. The 11 set on second afterwards must
    // leave no entry, since the watcher no longer listens there.
    watcher.Setup(first);
    EXPECT_EQ(announced.values, std::vector<int>{1}) << "Setup while on fires once";
    second->Setup(11);
    first->Setup(2);
    EXPECT_EQ(announced.values, (std::vector<int>{1, 2})) << "only the new source is followed";

    // With a null source the value falls back to int's 0 without an announcement, and first is let
    // go, so its later 3 is not heard.
    watcher.Setup(nullptr);
    EXPECT_EQ(watcher.Value(), 0) << "a missing source gives the default";
    first->Setup(3);
    EXPECT_EQ(announced.values, (std::vector<int>{1, 2})) << "Setup with no source fires nothing";
}

// A model that signals its own changes.
struct Player : ZEV::Base::BaseObservable {
    explicit Player(int level) : level(level) {}
    int level;
    // The level changes inside the same object, so a shared_ptr to it still compares equal. The
    // signal is what tells a watcher to convert again.
    void Grow() {
        ++level;
        SignalUpdate();
    }
};

TEST(ValueWatcher, FollowsTheChangeSignalOfTheModelItWasLastGiven) {
    auto first = std::make_shared<Player>(1);
    // A weak_ptr observes the model's lifetime without prolonging it, which the expiry check below
    // depends on.
    std::weak_ptr<Player> firstLife = first;
    ValueWatcher<std::shared_ptr<Player>, int> watcher([](const std::shared_ptr<Player>& p) { return p ? p->level : -1; },
                                                       first, true);
    Announced<int> announced(watcher);
    watcher.On();
    first->Grow();
    EXPECT_EQ(announced.values, std::vector<int>{2});

    auto second = std::make_shared<Player>(10);
    // Setup while on announces 10 straight away; the old model's Grow adds nothing and the new
    // one's adds 11.
    watcher.Setup(second);
    first->Grow();
    second->Grow();
    EXPECT_EQ(announced.values, (std::vector<int>{2, 10, 11}));
    EXPECT_EQ(first->update.Count(), 0u) << "no listener is left on the old model";
    // This drops the test's own reference, so expiry proves that neither the watcher nor its
    // listener still holds the model.
    first.reset();
    EXPECT_TRUE(firstLife.expired()) << "the old model is not kept alive";

    // Grow raises the level to 12 while off, yet Value stays at 11 until On converts again.
    watcher.Off();
    second->Grow();
    EXPECT_EQ(watcher.Value(), 11);
    watcher.On();
    EXPECT_EQ(watcher.Value(), 12) << "reconverts at switch-on";
}

TEST(ObservableValueWatcher, AWatcherDestroyedDuringADispatchIsNotCalled) {
    auto source = std::make_shared<IntValue>(0);
    auto victim = std::make_shared<ValueWatcher<int>>(source);
    ValueWatcher<int> killer(source);
    // The killer is switched on before the victim. If the source calls its listeners in that
    // order, the victim disappears while the source is still going through them.
    killer.AddUpdateListener([&](const int&) { victim.reset(); });
    killer.On();
    victim->On();
    source->Setup(1);
    EXPECT_EQ(victim, nullptr);
    // The one listener left is the killer's; the victim's was removed with it.
    EXPECT_EQ(source->update.Count(), 1u);
}

TEST(MultiValueWatcher, ComputesOnlyWithBothSourcesAndStaysStaleAfterSwitchOn) {
    auto a = std::make_shared<IntValue>(1);
    auto b = std::make_shared<IntValue>(2);
    int calls = 0;
    auto sum = [&](const int& x, const int& y) { return ++calls, x + y; };
    MultiValueWatcher<int, int, int> watcher(sum, a, b);
    Announced<int> announced(watcher);
    EXPECT_EQ(watcher.Value(), 3);

    watcher.On();
    b->Setup(5);
    EXPECT_EQ(announced.values, std::vector<int>{6});
    watcher.Off();
    // Setting a to 10 while off goes unseen, and On keeps the old 6 instead of computing 10 + 5.
    // The next change reads both sources afresh: 11 + 5 = 16.
    a->Setup(10);
    watcher.On();
    EXPECT_EQ(watcher.Value(), 6) << "not recomputed at switch-on";
    a->Setup(11);
    EXPECT_EQ(watcher.Value(), 16);

    const int before = calls;
    // With one source null the watcher keeps its last result, 16, rather than falling back to a
    // default as the single-source watcher does.
    watcher.Setup({a, nullptr});
    EXPECT_EQ(calls, before) << "a missing source: no conversion";
    EXPECT_EQ(watcher.Value(), 16);
    EXPECT_EQ(announced.values.size(), 2u) << "and no announcement";
    watcher.Setup({a, b});
    EXPECT_EQ(announced.values.back(), 16);
}

TEST(ValueHelper, ConvertersGiveTheDefaultTextAndUnwrapMissingSources) {
    auto level = std::make_shared<IntValue>(42);
    ObservableValueWatcherString<int> text(level);
    EXPECT_EQ(text.Value(), "42");
    EXPECT_EQ(ValueHelper::ToString(true), "True");
    EXPECT_EQ(ValueHelper::ToString(1.5f), "1.5");
    EXPECT_EQ(ValueHelper::UnwrapObservableValue<int>(nullptr), 0);
    EXPECT_EQ(ValueHelper::UnwrapObservableValue<int>(level), 42);
    bool called = false;
    // For a null source the result is int's default 0, not the converter's 1, and the converter is
    // not run at all.
    EXPECT_EQ(ValueHelper::UnwrapObservableValue<int>(nullptr, [&](const int&) { return called = true, 1; }), 0);
    EXPECT_FALSE(called);
    struct Named {
        std::string ToString() const { return "named"; }
    };
    EXPECT_EQ(ValueHelper::ToString(std::make_shared<Named>()), "named");
    // A null pointer throws here instead of turning into an empty text.
    EXPECT_THROW(ValueHelper::ToString(std::shared_ptr<Named>()), Engine::NullReferenceException);
}

TEST(ObservableValueWatcher, SettingAndDispatchingAllocateNothing) {
    // This value has no listeners, so its Setup calls measure plain setting, while source measures
    // dispatching to three watchers.
    IntValue unwatched(0);
    auto source = std::make_shared<IntValue>(0);
    std::vector<std::unique_ptr<ObservableValueWatcher<int, int>>> watchers;
    for (int i = 0; i < 3; ++i) {
        watchers.push_back(std::make_unique<ObservableValueWatcher<int, int>>(
            [](const int& v) { return v + 1; }, source, true));
        watchers.back()->On();
    }
    int last = 0;
    // The listener sits on the last watcher added; after the final Setup(100) it must hold 100 + 1
    // = 101, which proves that the dispatches really ran.
    watchers.back()->AddUpdateListener([&](const int& v) { last = v; });

    std::size_t allocations;
    {
        Testing::AllocationCounter counter;
        for (int i = 1; i <= 100; ++i) {
            unwatched.Setup(i);
            source->Setup(i);
        }
        // The count is read before the EXPECT macros run, so allocations of their own cannot enter
        // it.
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(last, 101);

    std::size_t counted;
    {
        // This second count guards the first: a counter that reported zero whatever happened would
        // let the check above pass for nothing.
        Testing::AllocationCounter counter;
        // Two values from the heap (handler lists come from the recycled small blocks once warm).
        auto probe = std::make_shared<IntValue>(1);
        auto other = std::make_unique<IntValue>(2);
        counted = counter.Count();
    }
    EXPECT_GE(counted, 2u) << "the counter sees allocations";
}

} // namespace
