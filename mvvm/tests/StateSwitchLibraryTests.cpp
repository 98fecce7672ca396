/*
 * Checks the two lookups a state switch depends on: the animation entry for a change between two
 * states, and the scene object or component registered under a target name. The animation cases
 * run from a table and compare the position of the entry found, then a further test binds an
 * entry's duration and curve to a value library. The target tests share a fixture that registers
 * good, duplicate, destroyed and empty targets under one owner. Failed target lookups return null
 * and are observed through the error log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "mvvm/tests/StateSwitchFixture.h"

using namespace ZEV::StateSwitch;
using namespace ZEV::StateSwitch::Testing;
using Engine::LogType;

namespace {

struct LookupCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> entries;
    // An empty optional stands for no state at all, which differs from a state whose name is the
    // empty string.
    std::optional<std::string> from;
    std::optional<std::string> to;
    int expected; // index of the entry found, -1 for none
};

// Each pass scans the whole list before the next begins: exact, any-to-target, initial-to-any,
// any-any. Within a pass the earliest entry wins. For A to B over {A,*},{*,B} the exact pass finds
// nothing and the second pass returns index 1, although entry 0 also fits.
TEST(AnimationLibrary, FourPassWildcardLookup) {
    const std::vector<LookupCase> cases = {
        {"exact later in the list beats an earlier wildcard", {{"*", "*"}, {"*", "B"}, {"A", "B"}}, "A", "B", 2},
        {"two exact entries: the earlier", {{"A", "B"}, {"A", "B"}}, "A", "B", 0},
        {"any-any matches a change to the same state", {{"X", "Y"}, {"*", "*"}}, "A", "A", 1},
        {"any-to-target runs before initial-to-any", {{"A", "*"}, {"*", "B"}}, "A", "B", 1},
        {"initial-to-any before any-any", {{"*", "*"}, {"A", "*"}}, "A", "C", 1},
        {"nothing matches", {{"A", "B"}, {"B", "A"}}, "C", "A", -1},
        {"empty list", {}, "A", "B", -1},
        {"none as initial state matches only wildcard initial states", {{"A", "B"}, {"*", "B"}}, std::nullopt, "B", 1},
        {"none matches no entry of its own", {{"", "B"}}, std::nullopt, "B", -1},
        {"a \"*\" argument is plain text", {{"*", "B"}, {"A", "B"}}, "*", "B", 0},
        {"comparison is case-sensitive", {{"a", "b"}}, "A", "B", -1},
    };
    for (const auto& c : cases) {
        AnimationLibrary library;
        for (const auto& [from, to] : c.entries) library.animations.push_back(Animation(from, to, 1));
        const StateAnimation* found = library.GetAnimation(c.from, c.to);
        // The subtraction is valid because the result points into the library's own vector, which
        // must not grow between the lookup and this line.
        const int index = found ? static_cast<int>(found - library.animations.data()) : -1;
        EXPECT_EQ(index, c.expected) << c.name;
    }
}

TEST(AnimationLibrary, DurationAndCurveFollowTheValueLibrary) {
    auto values = Engine::Object::Create<ZEV::Base::ValueLibrary>();
    values->floats.Set("fast", 0.25f);
    values->curves.Set("snap", Engine::AnimationCurve::Constant(0, 1, 1));
    AnimationLibrary library;
    StateAnimation animation;
    animation.time = FromLibrary<float>("fast");
    animation.curve = FromLibrary<Engine::AnimationCurve>("snap");
    library.animations.push_back(animation);
    // The entry is added before Setup so that the binding reaches it.
    library.Setup(values.get());

    const StateAnimation& entry = library.animations[0];
    EXPECT_FLOAT_EQ(entry.Time(), 0.25f);
    // A constant curve is already 1 at time 0, where the fixture's default linear curve would give
    // 0, so this shows that the library's curve is used.
    EXPECT_FLOAT_EQ(entry.Curve().Evaluate(0), 1);
    values->floats.Set("fast", 0.5f);
    // The new duration shows without another Setup: the entry looks the name up on each read and
    // keeps no copy.
    EXPECT_FLOAT_EQ(entry.Time(), 0.5f);

    // Without a library a bound value throws when read; it does not fall back to a default.
    library.Setup(nullptr);
    EXPECT_THROW(entry.Time(), Engine::NullReferenceException);
    Engine::Object::DestroyImmediate(values);
}

class TargetLibraryTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = Engine::SceneObject::CreateUI("Card");
        first = Engine::SceneObject::CreateUI("First", owner->transform());
        second = Engine::SceneObject::CreateUI("Second", owner->transform());
        library.data.Set("icon", first);
        library.data.data.Add({"icon", second}); // authored twice
        library.data.Set("gone", Engine::SceneObject::CreateUI("Gone", owner->transform()));
        library.data.Set("empty", {});
        // The owner's name opens the error messages, which is why they start with "Card".
        library.SetupParent(owner);
    }

    Engine::Ref<Engine::SceneObject> owner, first, second;
    DefaultTargetLibrary library;
};

TEST_F(TargetLibraryTest, FindsComponentsAndReportsEachFailure) {
    EXPECT_EQ(library.Get<Engine::RectTransform>("icon"), first->rectTransform()) << "a name registered twice: the first";
    EXPECT_TRUE(log.Messages(LogType::Error).empty());

    // Destroyed only after registration, so the key is still there but its object is dead. That is
    // reported like "empty", which never had an object, and differently from an unknown name.
    Engine::Object::DestroyImmediate(library.data["gone"]);
    EXPECT_EQ(library.Get<Engine::Transform>("missing"), nullptr);
    EXPECT_EQ(library.Get<Engine::Transform>("gone"), nullptr);
    EXPECT_EQ(library.Get<Engine::Transform>("empty"), nullptr);
    EXPECT_EQ(library.Get<Engine::MeshRenderer>("icon"), nullptr);
    // The repeat is deliberate: a failure is logged on each call, not just the first.
    EXPECT_EQ(library.Get<Engine::MeshRenderer>("icon"), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{"Card doesn't contain target (missing) Transform",
                                        "Card switch null missing game object (gone) Transform",
                                        "Card switch null missing game object (empty) Transform",
                                        "Card First missing component (icon) MeshRenderer",
                                        "Card First missing component (icon) MeshRenderer"}));
}

TEST_F(TargetLibraryTest, AllTargetsRefillsOneList) {
    // Held by reference on purpose, since the test watches the same list change.
    const auto& names = library.AllTargets();
    EXPECT_EQ(names, (std::vector<std::string>{"icon", "icon", "gone", "empty"}));
    library.data.RemoveKey("icon");
    // This call is what refills the list, so it must come before names is compared again.
    // RemoveKey has dropped both "icon" entries.
    EXPECT_EQ(&library.AllTargets(), &names);
    EXPECT_EQ(names, (std::vector<std::string>{"gone", "empty"}));
}

} // namespace
