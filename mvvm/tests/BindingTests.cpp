/*
 * Tests when a Binding hands its source's value to the apply function: at switch-on, on changes
 * while on, and not while off. Most tests use Bound, which keeps a source, a binding on it and a
 * record of the applied values, and compare that record after a series of On, Off and Setup calls.
 * The rest cover fixed values, bindings with a target object, and the cost of applying a change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/base/Exceptions.h"
#include "mvvm/mvvm/Binding.h"
#include "mvvm/mvvm/CustomBinding.h"
#include "mvvm/mvvm/ModifiableValue.h"

using namespace ZEV::MVVM;

namespace {

// A plain record without ordering: every value counts as changed.
struct Record {
    int x = 0;
};

// The lambda holds this, so a Bound has to stay where it was built. The member order matters:
// binding is initialised from source and writes to applied, so it comes last and is destroyed
// first.
template <class T>
struct Bound {
    explicit Bound(T initial) : source(std::make_shared<ModifiableValue<T>>(initial)) {}
    std::shared_ptr<ModifiableValue<T>> source;
    std::vector<T> applied;
    Binding<T> binding{source, [this](const T& v) { applied.push_back(v); }};
};

TEST(Binding, FirstSwitchOnAppliesTheCurrentValueThenFollowsTheSource) {
    Bound<int> bound(0);
    bound.source->Setup(0);
    EXPECT_TRUE(bound.applied.empty());
    bound.binding.On();
    EXPECT_EQ(bound.applied, std::vector<int>{0}) << "even the default";
    bound.source->Setup(1);
    bound.binding.Off();
    bound.source->Setup(2);
    EXPECT_EQ(bound.applied, (std::vector<int>{0, 1}));
}

// whileOff lists the values the source takes while the binding is off; applies tells whether the
// next switch-on should apply anything.
struct ReopenCase {
    const char* name;
    std::vector<int> whileOff;
    bool applies;
};

class BindingReopen : public ::testing::TestWithParam<ReopenCase> {};

// What counts is the value at switch-on against the last one applied, not the number of changes
// between: starting at 1, the values 2 then 1 apply nothing.
TEST_P(BindingReopen, ALaterSwitchOnAppliesOnlyWhatChangedWhileOff) {
    Bound<int> bound(1);
    bound.binding.On();
    bound.binding.Off();
    for (int v : GetParam().whileOff) bound.source->Setup(v);
    // Drops the 1 applied by the first switch-on, so that anything recorded from here comes from
    // the second.
    bound.applied.clear();
    bound.binding.On();
    EXPECT_EQ(!bound.applied.empty(), GetParam().applies);
}

// The case name becomes part of the test name, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Binding, BindingReopen,
                         ::testing::Values(ReopenCase{"unchanged", {}, false}, ReopenCase{"changed", {2}, true},
                                           ReopenCase{"changed_and_back", {2, 1}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without an ordering the binding can't tell that a value is unchanged: two switch-ons and two
// Setup calls with equal records make four applications.
TEST(Binding, TypesWithoutOrderingApplyAgainAtEverySwitchOn) {
    Bound<Record> bound(Record{});
    bound.binding.On();
    bound.binding.Off();
    bound.binding.On();
    EXPECT_EQ(bound.applied.size(), 2u);
    bound.source->Setup(Record{});
    bound.source->Setup(Record{});
    EXPECT_EQ(bound.applied.size(), 4u) << "the same value fired twice applies twice";
}

TEST(Binding, IgnoreNextChangeDropsExactlyOneValue) {
    Bound<int> bound(1);
    bound.binding.IgnoreNextChange();
    bound.binding.On();
    EXPECT_TRUE(bound.applied.empty());
    bound.binding.Off();
    bound.binding.On();
    EXPECT_EQ(bound.applied, std::vector<int>{1}) << "nothing had been applied, so this switch-on applies";

    // The request also works while the binding is on: 2 is swallowed and 3 goes through.
    bound.binding.IgnoreNextChange();
    bound.source->Setup(2);
    bound.source->Setup(3);
    EXPECT_EQ(bound.applied, (std::vector<int>{1, 3}));
}

TEST(Binding, AFixedValueIsAppliedOnceInItsLife) {
    std::vector<std::string> applied;
    // This binding gets a plain string instead of an observable source, and DoBind appends it to
    // the vector passed as target.
    struct Fixed : TargetBinding<std::vector<std::string>*, std::string> {
        using TargetBinding::TargetBinding;
        void DoBind(const std::string& v) override { Target()->push_back(v); }
    } binding(&applied, std::string("hello"));
    // The ignored first switch-on does not use up the single application: the second one applies
    // "hello" and the third adds nothing.
    binding.IgnoreNextChange();
    binding.On();
    binding.Off();
    binding.On();
    binding.Off();
    binding.On();
    EXPECT_EQ(applied, std::vector<std::string>{"hello"});
}

TEST(Binding, TargetBindingsRefuseAMissingTargetAndPassTheirTarget) {
    auto source = std::make_shared<ModifiableValue<int>>(4);
    using Custom = CustomBinding<std::shared_ptr<int>, int>;
    try {
        Custom(nullptr, source, [](const std::shared_ptr<int>&, const int&) {});
        ADD_FAILURE() << "no failure";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Cannot bind to null target");
    }
    auto target = std::make_shared<int>(0);
    Custom binding(target, source, [](const std::shared_ptr<int>& t, const int& v) { *t = v; });
    binding.On();
    source->Setup(5);
    EXPECT_EQ(*target, 5);
}

// The binding is switched on before counting starts, so the cost of subscribing and of the first
// application stays out of the tally.
TEST(Binding, ApplyingAChangeAllocatesNothing) {
    auto source = std::make_shared<ModifiableValue<int>>(0);
    int last = 0;
    Binding<int> binding(source, [&](const int& v) { last = v; });
    binding.On();
    std::size_t allocations;
    {
        // The inner scope ends the counting before the EXPECT lines run, so nothing they allocate
        // is counted.
        Testing::AllocationCounter counter;
        for (int i = 1; i <= 100; ++i) source->Setup(i);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(last, 100);
}

} // namespace
