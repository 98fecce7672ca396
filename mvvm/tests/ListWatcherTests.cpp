/*
 * Checks watchers that turn a collection of observable items into one converted value, over a
 * plain sequence, an observable list and an observable dictionary. While on, a change of an item
 * converts again and announces the result; the list and dictionary watchers also react to an
 * update of their source and then follow the items it holds at that moment. Off removes the
 * listeners. The kinds differ at switch-on: the sequence and dictionary watchers convert again
 * silently, while the list watcher keeps its old value until the next change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Announced.h"
#include "mvvm/mvvm/ListWatcher.h"
#include "mvvm/mvvm/ModifiableDictionary.h"
#include "mvvm/mvvm/ModifiableList.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "mvvm/mvvm/ObservableDictionaryWatcher.h"
#include "mvvm/mvvm/ObservableListWatcher.h"

using namespace ZEV::MVVM;

namespace {

using Flag = ModifiableValue<bool>;
using Flags = ObservableItemList<bool>;

using Testing::Announced;

// Counts the set flags, and how often it was asked to.
struct CountSet {
    // A pointer, so the count reaches the test's own variable although the functor is passed in as
    // a temporary.
    int* calls;
    // A template, so that it accepts whatever range of bools a watcher passes.
    template <class Values>
    int operator()(const Values& values) const {
        ++*calls;
        int n = 0;
        for (bool set : values) n += set;
        return n;
    }
};

std::shared_ptr<Flag> NewFlag(bool set) { return std::make_shared<Flag>(set); }

TEST(ListWatcher, ConvertsTheLiveItemValuesAndSkipsMissingEntries) {
    auto a = NewFlag(true), b = NewFlag(false);
    // The null entry must be passed over both when converting and when listening; the set a and
    // the unset b then give 1.
    auto list = std::make_shared<Flags>(Flags{a, nullptr, b});
    int calls = 0;
    ListWatcher<bool, int> watcher(list, CountSet{&calls});
    Announced<int> announced(watcher);
    EXPECT_EQ(watcher.Value(), 1);

    b->Setup(true);
    EXPECT_TRUE(announced.values.empty()) << "ignores the items while off";
    watcher.On();
    EXPECT_EQ(watcher.Value(), 2) << "converts at switch-on, silently";
    EXPECT_TRUE(announced.values.empty());

    // Both flags are set at this point, so clearing them one after the other gives 1 and then 0,
    // with one announcement for each.
    a->Setup(false);
    b->Setup(false);
    EXPECT_EQ(announced.values, (std::vector<int>{1, 0}));

    watcher.Off();
    a->Setup(false);
    EXPECT_EQ(announced.values.size(), 2u) << "stops listening when off";
    EXPECT_EQ(a->update.Count(), 0u);

    // The converter reads the items as they are when it enumerates them.
    bool seenLive = false;
    // The constructor already converts, and a is false at that time. The lambda sets a before it
    // reads the first element, so values copied out beforehand would give false.
    ListWatcher<bool, bool> live(list, [&](const ListWatcher<bool, bool>::Values& values) {
        a->Setup(true);
        seenLive = *values.begin();
        return seenLive;
    });
    EXPECT_TRUE(seenLive);
}

TEST(ListWatcher, WithoutAConverterHoldsTheDefaultAndStillAnnounces) {
    auto a = NewFlag(false);
    ListWatcher<bool, int> watcher(std::make_shared<Flags>(Flags{a}), nullptr);
    Announced<int> announced(watcher);
    watcher.On();
    a->Setup(true);
    // The value was 0 before and is 0 again, so an item update is announced without comparing the
    // result with the old one.
    EXPECT_EQ(announced.values, std::vector<int>{0});
}

TEST(ListWatcher, SetupFollowsTheNewSequenceAndAnnouncesOnlyWhileOn) {
    auto a = NewFlag(true), b = NewFlag(true);
    int calls = 0;
    ListWatcher<bool, int> watcher(std::make_shared<Flags>(Flags{a}), CountSet{&calls});
    Announced<int> announced(watcher);
    // Even while off, Setup converts at once, so the value is right without a switch-on.
    watcher.Setup(std::make_shared<Flags>(Flags{a, b}));
    EXPECT_EQ(watcher.Value(), 2);
    EXPECT_TRUE(announced.values.empty()) << "Setup while off";

    watcher.On();
    watcher.Setup(std::make_shared<Flags>(Flags{b}));
    EXPECT_EQ(announced.values, std::vector<int>{1});
    a->Setup(false);
    EXPECT_EQ(announced.values.size(), 1u) << "the old items are no longer followed";
    // The value falls back to 0, but listeners are not told; whoever needs to know has to read
    // Value.
    watcher.Setup(nullptr);
    EXPECT_EQ(watcher.Value(), 0);
    EXPECT_EQ(announced.values.size(), 1u) << "a missing sequence announces nothing";
}

TEST(ObservableListWatcher, FollowsTheItemsTheSourceListHoldsNow) {
    auto a = NewFlag(true), b = NewFlag(true);
    auto list = std::make_shared<ModifiableList<ObservableItem<bool>>>();
    list->Add(a);
    int calls = 0;
    ObservableListWatcher<bool, int> watcher(list, CountSet{&calls});
    Announced<int> announced(watcher);
    EXPECT_EQ(watcher.Value(), 1);

    watcher.On();
    // The update comes from the list and not from an item: the watcher converts 2 set flags and
    // starts listening to b as well.
    list->Add(b);
    EXPECT_EQ(announced.values, std::vector<int>{2}) << "a new item is announced";
    b->Setup(false);
    EXPECT_EQ(announced.values, (std::vector<int>{2, 1})) << "and then followed";

    // An item that left the list no longer reaches the watcher.
    list->RemoveAt(0);
    // Removing a left only b, which is unset, and that accounts for the 0 expected below. The
    // write to a adds nothing.
    a->Setup(false);
    EXPECT_EQ(announced.values, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(a->update.Count(), 0u);

    // The list has been updated several times by now, and the watcher followed its items anew each
    // time. A listener left on b from an earlier round would show up here as a second conversion.
    const int before = calls;
    b->Setup(true);
    EXPECT_EQ(calls, before + 1) << "one conversion per change";

    watcher.Off();
    // Changed while off, so the value stays at the 1 of the last conversion, even after switching
    // on, although no flag is set any more.
    b->Setup(false);
    watcher.On();
    EXPECT_EQ(watcher.Value(), 1) << "switching on keeps the old value";
    EXPECT_EQ(announced.values.size(), 4u);
}

// A source that keeps each new list in a new place and frees the old one.
struct MovingFlags : BaseObservableValue<Flags> {
    std::unique_ptr<Flags> flags = std::make_unique<Flags>();
    const Flags& Value() const override { return *flags; }
    void Set(Flags newFlags) {
        // The assignment frees the previous list before the update goes out, so a watcher must not
        // reach into the old list to find the items it has to stop listening to.
        flags = std::make_unique<Flags>(std::move(newFlags));
        update.Invoke(*flags);
    }
};

// Switched off and on, the watcher follows the items the source holds now, wherever it keeps them.
TEST(ObservableListWatcher, AfterSwitchingOnFollowsTheSourcesCurrentItems) {
    auto a = NewFlag(true), b = NewFlag(false);
    auto source = std::make_shared<MovingFlags>();
    source->Set(Flags{a});
    int calls = 0;
    ObservableListWatcher<bool, int> watcher(source, CountSet{&calls});
    watcher.On();
    watcher.Off();
    // Replaced while the watcher is off and hears nothing, so On has to ask the source for its
    // items instead of relying on those it followed before.
    source->Set(Flags{b});
    watcher.On();
    EXPECT_EQ(watcher.Value(), 1) << "switching on keeps the old value";
    // One set flag gives 1, which equals the kept value; the drop to 0 at the end is what shows
    // that b is followed.
    b->Setup(true);
    EXPECT_EQ(watcher.Value(), 1);
    a->Setup(false);
    EXPECT_EQ(watcher.Value(), 1) << "an item that left is not followed";
    EXPECT_EQ(a->update.Count(), 0u);
    b->Setup(false);
    EXPECT_EQ(watcher.Value(), 0);
}

TEST(ObservableListWatcher, SetupMovesToTheNewSourceAndAMissingOneKeepsTheValue) {
    auto first = std::make_shared<ModifiableList<ObservableItem<bool>>>();
    // Any observable of an item list can be the source, here a plain value that holds the whole
    // list.
    auto second = std::make_shared<ModifiableValue<Flags>>(Flags{NewFlag(true), NewFlag(true)});
    int calls = 0;
    ObservableListWatcher<bool, int> watcher(first, CountSet{&calls});
    Announced<int> announced(watcher);
    watcher.On();
    watcher.Setup(second);
    EXPECT_EQ(announced.values, std::vector<int>{2});
    first->Add(NewFlag(true));
    EXPECT_EQ(announced.values.size(), 1u) << "the old source is not followed";
    EXPECT_EQ(first->update.Count(), 0u);

    // Unlike ListWatcher, which falls back to 0, this watcher keeps its last result of 2 when the
    // source goes missing.
    watcher.Setup(nullptr);
    EXPECT_EQ(watcher.Value(), 2);
    EXPECT_EQ(announced.values.size(), 1u);
}

TEST(ObservableDictionaryWatcher, SetsUpAgainOnASourceUpdateAndConvertsAtSwitchOn) {
    using Dictionary = ModifiableDictionary<std::string, ObservableItem<bool>>;
    auto dictionary = std::make_shared<Dictionary>();
    auto forest = NewFlag(true), lake = NewFlag(false);
    dictionary->Set("forest", forest);
    int calls = 0;
    // The converter gets the dictionary itself and not just the item values, so the keys can
    // become part of the result.
    auto names = [&](const Dictionary::Dictionary& unlocked) {
        ++calls;
        std::string text;
        for (const auto& [name, flag] : unlocked)
            if (flag->Value()) text += name + ";";
        return text;
    };
    ObservableDictionaryWatcher<std::string, bool, std::string> watcher(dictionary, names);
    Announced<std::string> announced(watcher);
    EXPECT_EQ(watcher.Value(), "forest;");

    watcher.On();
    // The lake flag is unset, so the text is still "forest;", yet it is announced: a source update
    // is not compared with the old value.
    dictionary->Set("lake", lake);
    EXPECT_EQ(announced.values, std::vector<std::string>{"forest;"}) << "a new dictionary entry is announced";
    lake->Setup(true);
    EXPECT_EQ(announced.values.back(), "forest;lake;") << "and then its item followed";
    // The removal itself announces "lake;", and the write to the removed flag must add nothing
    // after it.
    dictionary->Remove("forest");
    forest->Setup(false);
    EXPECT_EQ(announced.values, (std::vector<std::string>{"forest;", "forest;lake;", "lake;"}));

    watcher.Off();
    lake->Setup(false);
    // Taken after the change made while off, so exactly one more call has to come from On.
    const int before = calls;
    watcher.On();
    EXPECT_EQ(calls, before + 1);
    EXPECT_EQ(watcher.Value(), "") << "switching on converts again, silently";
    EXPECT_EQ(announced.values.size(), 3u);
}

} // namespace
