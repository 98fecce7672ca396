/*
 * Builds chains of links that start at an observable holding a Lure and checks what the watcher at
 * the end holds and announces. WithField follows an observable member of the model, Convert
 * computes a value from what it is pushed, and Build gives the watcher. A new model is pushed down
 * the chain from its source, while a change of the followed member enters at the link that follows
 * it. The value is tracked on or off, but announcements need the watcher to be on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Announced.h"
#include "mvvm/mvvm/FieldWatcher.h"
#include "mvvm/mvvm/ModifiableValue.h"

using namespace ZEV::MVVM;
using Testing::Announced;

namespace {

struct Icon {}; // declares no ordering: compared by identity, never "the same" by ordering

// The members are observables behind shared pointers, so a test can still write to a member, and
// count its listeners, after its model has been replaced.
struct Lure {
    explicit Lure(std::string name, int level = 1)
        : name(std::make_shared<ModifiableValue<std::string>>(std::move(name))),
          level(std::make_shared<ModifiableValue<int>>(level)),
          icon(std::make_shared<ModifiableValue<std::shared_ptr<Icon>>>(std::make_shared<Icon>())) {}
    std::shared_ptr<ModifiableValue<std::string>> name;
    std::shared_ptr<ModifiableValue<int>> level;
    std::shared_ptr<ModifiableValue<std::shared_ptr<Icon>>> icon;
};
using LurePtr = std::shared_ptr<Lure>;

// Hands out the observable itself and not its text, because the link has to listen to it. It
// dereferences the model, so it must not be called for a missing one.
auto Name = [](const LurePtr& lure) { return lure->name; };

TEST(FieldWatcher, FollowsTheMemberOfWhicheverModelTheReferenceHolds) {
    auto selected = std::make_shared<ModifiableValue<LurePtr>>();
    auto watcher = FieldWatcher<>::From(selected)->WithField(Name)->Build();
    Announced<std::string> announced(*watcher);
    EXPECT_EQ(watcher->Value(), "") << "a missing model gives the default";

    auto first = std::make_shared<Lure>("duck call"), second = std::make_shared<Lure>("rattle");
    // The refreshed value is still the default here, so switching on adds nothing to the record
    // before "duck call".
    watcher->On();
    selected->Setup(first);
    first->name->Setup("deer call");
    EXPECT_EQ(announced.values, (std::vector<std::string>{"duck call", "deer call"}));

    selected->Setup(second);
    first->name->Setup("old");
    EXPECT_EQ(announced.values.back(), "rattle");
    EXPECT_EQ(announced.values.size(), 3u) << "the old model no longer reaches the watcher";
    // The link has to take its listener off the old member when the model changes; otherwise "old"
    // would have been announced after "rattle".
    EXPECT_EQ(first->name->update.Count(), 0u);

    selected->Setup(nullptr);
    EXPECT_EQ(watcher->Value(), "");
    EXPECT_EQ(second->name->update.Count(), 0u) << "a missing model is followed by nothing";
}

TEST(FieldWatcher, AnnouncesOnlyWhileOnAndOnlyChangesOfOrderedValues) {
    auto lure = std::make_shared<Lure>("duck call", 3);
    auto selected = std::make_shared<ModifiableValue<LurePtr>>(lure);
    auto level = FieldWatcher<>::From(selected)->WithField([](const LurePtr& l) { return l->level; })->Build();
    // The first link is kept in a variable so that the test can push into it directly at the end.
    auto root = FieldWatcher<>::From(selected);
    auto icon = root->WithField([](const LurePtr& l) { return l->icon; })->Build();
    Announced<int> levels(*level);
    Announced<std::shared_ptr<Icon>> icons(*icon);

    lure->level->Setup(4);
    EXPECT_EQ(level->Value(), 4) << "tracks the value while off";
    EXPECT_TRUE(levels.values.empty());
    level->On();
    icon->On();
    EXPECT_TRUE(levels.values.empty()) << "the refreshed result equals the value";
    EXPECT_EQ(icons.values.size(), 1u) << "an unordered value is announced at every push, even the same object";

    level->Off();
    lure->level->Setup(5);
    EXPECT_EQ(level->Value(), 5);
    level->On();
    EXPECT_TRUE(levels.values.empty()) << "what changed while off was taken silently";
    lure->level->Setup(6);
    EXPECT_EQ(levels.values, std::vector<int>{6});
    // Pushed into the link by hand, because Setup with the pointer that selected already holds
    // counts as no change and would push nothing.
    root->OnUpdate(lure); // the same model pushed again
    EXPECT_EQ(icons.values.size(), 2u);
}

TEST(FieldWatcher, ConvertPassesMissingValuesOnlyWithoutPropagateNull) {
    struct Case {
        bool propagateNull;
        int expectedCalls;
        std::string expected;
    };
    // With propagateNull the missing model skips the converter and gives the default text; without
    // it the converter receives the null pointer and answers "none".
    for (const Case& c : {Case{true, 0, ""}, Case{false, 1, "none"}}) {
        auto selected = std::make_shared<ModifiableValue<LurePtr>>();
        int calls = 0;
        // The comma operator counts the call first, then yields the text.
        auto text = FieldWatcher<>::From(selected)
                        ->Convert([&](const LurePtr& l) { return ++calls, l ? l->name->Value() : std::string("none"); },
                                  c.propagateNull)
                        ->Build();
        EXPECT_EQ(calls, c.expectedCalls) << "propagateNull " << c.propagateNull;
        EXPECT_EQ(text->Value(), c.expected) << "propagateNull " << c.propagateNull;
        selected->Setup(std::make_shared<Lure>("rattle"));
        EXPECT_EQ(text->Value(), "rattle");
    }
}

TEST(FieldWatcher, ASecondSuccessorOfALinkReplacesTheFirst) {
    auto lure = std::make_shared<Lure>("duck call", 2);
    auto selected = std::make_shared<ModifiableValue<LurePtr>>(lure);
    auto root = FieldWatcher<>::From(selected);
    auto byName = root->WithField(Name)->Build();
    // Built from the same root, so this chain takes the place of the one that byName hangs on.
    auto byLevel = root->WithField([](const LurePtr& l) { return l->level; })->Convert([](const int& v) { return v * 10; })->Build();
    byName->On();
    byLevel->On();
    EXPECT_EQ(byLevel->Value(), 20);

    auto other = std::make_shared<Lure>("rattle", 7);
    selected->Setup(other);
    // The new model's level 7 passes through the converter as 7 * 10, while byName's link never
    // hears of that model.
    EXPECT_EQ(byLevel->Value(), 70);
    EXPECT_EQ(byName->Value(), "duck call") << "the replaced successor is no longer pushed to";
    lure->name->Setup("still followed");
    EXPECT_EQ(byName->Value(), "still followed") << "its own link keeps following the member it had";
}

} // namespace
