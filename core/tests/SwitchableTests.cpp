/*
 * Checks three kinds of switches: a plain one that runs its hooks on a change of state, a counting
 * one that reacts when its count crosses between 0 and 1, and a composite that passes its state on
 * to children. Probes write each hook together with the state they read inside it to a log, and
 * the tests compare whole logs, so order, number and timing are all covered. Most rules are tables
 * of cases. The composite cases run small functions, and a separate table lets a child change the
 * list in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/BaseSwitchable.h"
#include "core/base/ComplexSwitchable.h"
#include "core/base/CountableSwitchable.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"

using namespace ZEV::Base;

namespace {

using Log = std::vector<std::string>;

// Records its hooks with the state it reads inside them ("a+on" means: hook on, IsOn true).
class Probe : public BaseSwitchable {
public:
    Probe(Log& log, std::string name) : log(log), name(std::move(name)) {}
    // Optional callback for tests that act from inside a hook. It fires on switching on and on
    // switching off alike, so the moment it is set matters.
    std::function<void()> duringHook;

protected:
    void OnSwitchOn() override { Record("on"); }
    void OnSwitchOff() override { Record("off"); }

private:
    void Record(const char* hook) {
        // Reads the state at the time of the hook, which shows that it changed first: a hook
        // called too early would log "p+off" instead of "p-off".
        log.push_back(name + (IsOn() ? "+" : "-") + hook);
        // Comes after the entry is written, so the log still shows this hook when the callback
        // throws.
        if (duringHook) duringHook();
    }
    // Belongs to the test and must outlive the probe. Several probes write to the same log, which
    // gives their hooks one common order.
    Log& log;
    std::string name;
};

// Has no name, so its entries are just "+on" or "-off". It also makes the count readable for the
// test.
class CountedProbe : public CountableSwitchable {
public:
    explicit CountedProbe(Log& log) : log(log) {}
    int CurrentCount() const { return Count(); }

protected:
    void OnSwitchOn() override { log.push_back(IsOn() ? "+on" : "-on"); }
    void OnSwitchOff() override { log.push_back(IsOn() ? "+off" : "-off"); }

private:
    Log& log;
};

// Shared by two suites: the plain switch logs with the prefix "p", the counting one without, so
// the expected hooks differ in form.
struct SwitchCase {
    const char* name;
    const char* ops; // '+' On, '-' Off
    Log hooks;
    bool finallyOn;
};

class BaseSwitchableRules : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(BaseSwitchableRules, HooksRunOncePerCrossingAndSeeTheNewState) {
    Log log;
    Probe probe(log, "p");
    // Runs to the terminating zero, so the empty string of the first case performs no operation
    // and checks the fresh state.
    for (const char* op = GetParam().ops; *op; ++op) *op == '+' ? probe.On() : probe.Off();
    EXPECT_EQ(log, GetParam().hooks);
    EXPECT_EQ(probe.IsOn(), GetParam().finallyOn);
}

INSTANTIATE_TEST_SUITE_P(Switchable, BaseSwitchableRules,
                         ::testing::Values(SwitchCase{"fresh_is_off", "", {}, false},
                                           SwitchCase{"off_when_off", "-", {}, false},
                                           SwitchCase{"on_twice", "++", {"p+on"}, true},
                                           SwitchCase{"on_off_off", "+--", {"p+on", "p-off"}, false},
                                           SwitchCase{"on_off_on", "+-+", {"p+on", "p-off", "p+on"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class CountableRules : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(CountableRules, OnlyCrossingsRunHooks) {
    Log log;
    CountedProbe probe(log);
    // The expected count is the plain sum of the operations with no floor at zero; for "-++" it
    // goes -1, 0, 1.
    int expectedCount = 0;
    for (const char* op = GetParam().ops; *op; ++op) {
        *op == '+' ? probe.On() : probe.Off();
        expectedCount += *op == '+' ? 1 : -1;
    }
    EXPECT_EQ(log, GetParam().hooks);
    EXPECT_EQ(probe.IsOn(), GetParam().finallyOn);
    EXPECT_EQ(probe.CurrentCount(), expectedCount);
}

// Only the steps from 0 to 1 and from 1 to 0 run a hook. "-+" goes to -1 and back to 0 in silence,
// "-++" reaches 1 and logs "+on" once, and "+---" passes 1, 0, -1, -2 and logs nothing after the
// step to 0.
INSTANTIATE_TEST_SUITE_P(Switchable, CountableRules,
                         ::testing::Values(SwitchCase{"on_on_off_stays_on", "++-", {"+on"}, true},
                                           SwitchCase{"second_off_switches_off", "++--", {"+on", "-off"}, false},
                                           SwitchCase{"off_on_fresh_goes_negative", "-+", {}, false},
                                           SwitchCase{"surplus_off_needs_extra_on", "-++", {"+on"}, true},
                                           SwitchCase{"off_below_zero_runs_nothing", "+---", {"+on", "-off"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A composite over three probes a, b, c and a stranger y that is never added.
struct Composite {
    // Must be declared before the probes: members are initialised in this order, and each probe
    // takes a reference to the log. For the same reason the cases receive the struct by reference,
    // since the probes of a copy would go on writing to the log of the original.
    Log log;
    ComplexSwitchable composite;
    std::shared_ptr<Probe> a = std::make_shared<Probe>(log, "a");
    std::shared_ptr<Probe> b = std::make_shared<Probe>(log, "b");
    std::shared_ptr<Probe> c = std::make_shared<Probe>(log, "c");
    std::shared_ptr<Probe> y = std::make_shared<Probe>(log, "y");

    // Compares addresses and not names, so a child other than a, b and c, including y, shows up as
    // "?".
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& child : composite.Children())
            names.push_back(child == a ? "a" : child == b ? "b" : child == c ? "c" : "?");
        return names;
    }
};

// One scenario with its full outcome: the hooks in order, the children left at the end, the state
// of the composite, and how many lines about duplicates were logged.
struct CompositeCase {
    const char* name;
    std::function<void(Composite&)> act;
    Log hooks;
    std::vector<std::string> children;
    bool compositeOn;
    int duplicateLines;
};

class ComplexSwitchableRules : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(ComplexSwitchableRules, ChildrenFollowTheComposite) {
    // Set up before the composite is touched, so that lines logged while the case runs are
    // collected.
    Engine::ScopedLogCapture capture;
    Composite s;
    GetParam().act(s);
    EXPECT_EQ(s.log, GetParam().hooks);
    EXPECT_EQ(s.Names(), GetParam().children);
    EXPECT_EQ(s.composite.IsOn(), GetParam().compositeOn);
    const auto lines = capture.Messages(Engine::LogType::Log);
    EXPECT_EQ(static_cast<int>(lines.size()), GetParam().duplicateLines);
    // The line names the type of the child, not the single object, so it reads the same for each
    // probe.
    for (const auto& line : lines) EXPECT_EQ(line, "DUPLICATE Probe");
}

INSTANTIATE_TEST_SUITE_P(
    Switchable, ComplexSwitchableRules,
    ::testing::Values(
        CompositeCase{"off_add_remove_clear_switch_nothing",
                      [](Composite& s) {
                          // The composite is off throughout, so neither removing a, nor removing
                          // y, which was never added, nor clearing runs a hook. Only c, added
                          // after the clearing, remains.
                          s.composite.Add(s.a);
                          s.composite.Add(s.b);
                          s.composite.Remove(s.a);
                          s.composite.Remove(s.y);
                          s.composite.Clear();
                          s.composite.Add(s.c);
                      },
                      {}, {"c"}, false, 0},
        CompositeCase{"on_switches_present_children_in_added_order",
                      [](Composite& s) {
                          // Adds c before a, so the expected order can only come from adding and
                          // not from the names.
                          s.composite.Add(s.c);
                          s.composite.Add(s.a);
                          s.composite.On();
                      },
                      {"c+on", "a+on"}, {"c", "a"}, true, 0},
        CompositeCase{"off_is_not_reversed",
                      [](Composite& s) {
                          s.composite.Add(s.a);
                          s.composite.Add(s.b);
                          s.composite.On();
                          s.composite.Off();
                      },
                      {"a+on", "b+on", "a-off", "b-off"}, {"a", "b"}, false, 0},
        CompositeCase{"add_while_on_switches_on_once_duplicate_logged",
                      [](Composite& s) {
                          s.composite.On();
                          // Switched on at once, because the composite is already on. The second
                          // call logs one line, leaves a single entry and runs no hook.
                          s.composite.Add(s.a);
                          s.composite.Add(s.a);
                      },
                      {"a+on"}, {"a"}, true, 1},
        CompositeCase{"remove_while_on_switches_off_also_a_stranger",
                      [](Composite& s) {
                          s.y->On(); // switched on by its own owner, never added
                          s.composite.On();
                          s.composite.Add(s.a);
                          s.composite.Remove(s.a);
                          // Being on is enough for Remove to switch off its argument, even though
                          // y was never in the list. While the composite is off, the same call
                          // changes nothing, as the first case shows.
                          s.composite.Remove(s.y);
                      },
                      {"y+on", "a+on", "a-off", "y-off"}, {}, true, 0},
        CompositeCase{"clear_while_on_switches_all_off_and_stays_on",
                      [](Composite& s) {
                          s.composite.Add(s.a);
                          s.composite.Add(s.b);
                          s.composite.Add(s.c);
                          s.composite.On();
                          // Drops the three entries from switching on, so that only the hooks run
                          // by Clear are compared.
                          s.log.clear();
                          s.composite.Clear();
                      },
                      {"a-off", "b-off", "c-off"}, {}, true, 0},
        CompositeCase{"composite_on_twice_switches_children_once",
                      [](Composite& s) {
                          s.composite.Add(s.a);
                          s.composite.On();
                          // The composite is already on, so there is no change of state to pass on
                          // and a logs nothing more.
                          s.composite.On();
                      },
                      {"a+on"}, {"a"}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModificationCase {
    const char* name;
    // Arms child b so that its hook changes the composite, then runs the pass.
    std::function<void(Composite&)> act;
    Log hooks;
};

class ComplexSwitchableModification : public ::testing::TestWithParam<ModificationCase> {};

// The order of adding fixes the pass as a, b, c. The log shows how far it got before the error: no
// case expects an entry for c, and what the hook did is not undone.
TEST_P(ComplexSwitchableModification, ChildChangingTheListStopsThePass) {
    Composite s;
    s.composite.Add(s.a);
    s.composite.Add(s.b);
    s.composite.Add(s.c);
    try {
        GetParam().act(s);
        // Reached only when the case returns normally. FAIL then leaves the function, so the log
        // is not compared.
        FAIL() << "expected a modification error";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Collection was modified; enumeration operation may not execute.");
    }
    EXPECT_EQ(s.log, GetParam().hooks);
}

INSTANTIATE_TEST_SUITE_P(Switchable, ComplexSwitchableModification,
                         ::testing::Values(
                             ModificationCase{"add_during_on",
                                              [](Composite& s) {
                                                  // The pass switches on a, then b, whose hook adds y.
                                                  // The composite already counts as on, so y is
                                                  // switched on at once, and the pass ends before c:
                                                  // "a+on", "b+on", "y+on".
                                                  s.b->duringHook = [&s] { s.composite.Add(s.y); };
                                                  s.composite.On();
                                              },
                                              {"a+on", "b+on", "y+on"}},
                             ModificationCase{"remove_self_during_off",
                                              [](Composite& s) {
                                                  s.composite.On();
                                                  s.log.clear();
                                                  // Set after On, because the callback would otherwise
                                                  // already fire in that pass. When the hook runs, b
                                                  // reads as off, so removing it adds no second entry.
                                                  s.b->duringHook = [&s] { s.composite.Remove(s.b); };
                                                  s.composite.Off();
                                              },
                                              {"a-off", "b-off"}},
                             ModificationCase{"add_during_clear",
                                              [](Composite& s) {
                                                  s.composite.On();
                                                  s.log.clear();
                                                  // Clear leaves the composite on, so y is switched on
                                                  // when the hook of a adds it. The pass ends there,
                                                  // and b and c log nothing.
                                                  s.a->duringHook = [&s] { s.composite.Add(s.y); };
                                                  s.composite.Clear();
                                              },
                                              {"a-off", "y+on"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComplexSwitchable, RefusesNullChild) {
    ComplexSwitchable composite;
    // A null child is refused on adding as well as on removing, and the list stays empty, so code
    // that walks the children meets no null.
    EXPECT_THROW(composite.Add(nullptr), Engine::ArgumentNullException);
    EXPECT_THROW(composite.Remove(nullptr), Engine::ArgumentNullException);
    EXPECT_TRUE(composite.Children().empty());
}

} // namespace
