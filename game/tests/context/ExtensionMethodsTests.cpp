/*
 * Runs the ExtensionMethods helpers against real engine objects: tree searches, random picks,
 * collection helpers, waiting for an animator state, UI colours and positions, project paths and
 * field tables. The tests build small object trees with Child, and PathOf turns a found transform
 * into text that can be compared. Where behaviour depends on time, Frames advances the engine step
 * by step, so the order of calls and frames is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/app/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputAction.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Toggle.h"
#include "game/context/ExtensionMethods.h"

using namespace Engine;
using Tarsk::Utils::ExtensionMethods;

namespace {

// A component that carries an id, so a test can tell which instance a search returned and in what
// order.
class Marker : public Behaviour {
public:
    int id = 0;
    ENGINE_DERIVED_FIELDS(Marker, Behaviour, id)
};

// Base half of a pair for the recursive lookups. speed and Twice are declared only here, so
// finding them through DerivedRecord shows that the search climbs to the base.
struct BaseRecord {
    float speed = 0;
    int Twice() const { return 2; }
    ENGINE_DECLARE_FIELDS(BaseRecord)
};
// Written out by hand because it registers a method next to the field.
void BaseRecord::DeclareFields(FieldList<BaseRecord>& f) { f("speed", &BaseRecord::speed).Method("Twice", &BaseRecord::Twice); }

struct DerivedRecord : BaseRecord {
    int level = 0;
    ENGINE_DERIVED_FIELDS(DerivedRecord, BaseRecord, level)
};

// Installs a seeded global random generator for the lifetime of the object. The constructor keeps
// what SetGlobal returns and the destructor installs that again, so later tests do not inherit the
// fixed sequence.
class RandomSeed {
public:
    explicit RandomSeed(int seed) : previous(Random::SetGlobal(std::make_shared<Random>(seed))) {}
    ~RandomSeed() { Random::SetGlobal(previous); }

private:
    std::shared_ptr<Random> previous;
};

class ExtensionMethodsTest : public Testing::EngineTest {
protected:
    static Ref<SceneObject> Child(const Ref<SceneObject>& parent, const std::string& name) {
        return SceneObject::Create(name, parent->transform());
    }
    // Gives the path below the root, or "none" for a null reference. The loop stops at the object
    // without a parent, so Match under First under Root reads "First/Match".
    static std::string PathOf(const Ref<Transform>& found) {
        if (!found) return "none";
        std::string path = found->name();
        for (Ref<Transform> p = found->parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
        return path;
    }
};

TEST_F(ExtensionMethodsTest, FindChildRecursivelySearchesEachSubtreeBeforeTheNextSibling) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    // Creation order matters here: First comes before the direct child Match, so its nested Match
    // must win even though it lies deeper.
    Ref<SceneObject> first = Child(root, "First");
    Child(first, "Match");
    Child(root, "Match");
    Child(root, "Other");
    Child(root, "Root");
    struct Case {
        const char* name;
        bool caseSensitive;
        const char* expected;
    };
    const Case cases[] = {
        {"Match", true, "First/Match"},
        {"match", false, "First/Match"},
        {"match", true, "none"},
        {"OTHER", false, "Other"},
        {"Root", true, "Root"}, // the child named like the root; the root itself is never compared
        {"Missing", false, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathOf(ExtensionMethods::FindChildRecursively(*root->transform(), c.name, c.caseSensitive)), c.expected)
            << c.name << " " << c.caseSensitive;
}

TEST_F(ExtensionMethodsTest, GetComponentsInChildrenAllWalksDepthFirstIncludingInactiveObjects) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    root->AddComponent<Marker>()->id = 0;
    Ref<SceneObject> first = Child(root, "First");
    first->AddComponent<Marker>()->id = 1;
    // Deactivating First also puts Nested in an inactive branch, and the ids 1, 2 and 3 must still
    // be found.
    first->SetActive(false);
    Ref<SceneObject> nested = Child(first, "Nested");
    nested->AddComponent<Marker>()->id = 2;
    // A second marker on the same object: both must be returned, in the order they were added.
    nested->AddComponent<Marker>()->id = 3;
    Child(root, "Empty");
    Child(root, "Second")->AddComponent<Marker>()->id = 4;

    auto walk = ExtensionMethods::GetComponentsInChildrenAll<Marker>(root);
    for (int pass = 0; pass < 2; ++pass) { // each enumeration is a fresh walk
        std::vector<int> ids;
        for (const Ref<Marker>& marker : walk) ids.push_back(marker->id);
        EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4}));
    }
    // Lazy: the first element comes before the rest of the tree is visited.
    auto it = walk.begin();
    EXPECT_EQ((*it)->id, 0);
    int count = 0;
    // The walk starts at Leaf, which has no marker, and must not reach up to the markers of its
    // parent.
    for ([[maybe_unused]] const auto& m : ExtensionMethods::GetComponentsInChildrenAll<Marker>(Child(root, "Leaf"))) ++count;
    EXPECT_EQ(count, 0);
}

TEST_F(ExtensionMethodsTest, RandomHelpers) {
    // Fixes the sequence, so a failing run can be repeated.
    RandomSeed seed(7);
    for (int i = 0; i < 200; ++i) {
        Vector2 point = ExtensionMethods::RandomPointOnUnitCircle(2);
        // The argument is the radius, so each point must lie at distance 2 from the origin, within
        // rounding.
        EXPECT_NEAR(std::sqrt(point.x * point.x + point.y * point.y), 2.0f, 1e-5f);
    }
    const std::vector<int> empty;
    // There is no element to pick from an empty list, so the call must throw instead of returning
    // a default.
    EXPECT_THROW(ExtensionMethods::RandomElem(empty), ArgumentOutOfRangeException);
    const std::vector<int> values{4, 5, 6};
    for (int i = 0; i < 20; ++i) {
        int picked = ExtensionMethods::RandomElem(values);
        EXPECT_TRUE(picked >= 4 && picked <= 6);
    }

    Ref<SceneObject> speaker = SceneObject::Create("Speaker");
    Ref<AudioSource> source = speaker->AddComponent<AudioSource>();
    // One second of sound: 44100 samples at 44100 per second in a single channel.
    source->SetClip(AudioClip::Create("shot", 44100, 1, 44100));
    for (int i = 0; i < 50; ++i) {
        ExtensionMethods::PlayWithPitch(*source, 1.5f);
        // The pitch is drawn between 1 and the given limit, so it is never lowered below normal.
        EXPECT_GE(source->pitch(), 1.0f);
        EXPECT_LE(source->pitch(), 1.5f);
    }
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(ExtensionMethodsTest, CollectionHelpers) {
    const std::vector<int> data{1, 2, 3, 4};
    // The arguments are start and length, not start and end: from index 1, two elements.
    EXPECT_EQ(ExtensionMethods::SubArray(data, 1, 2), (std::vector<int>{2, 3}));
    // A start just past the last element is allowed as long as the length is 0.
    EXPECT_EQ(ExtensionMethods::SubArray(data, 4, 0), std::vector<int>{});
    // 3 + 2 = 5 runs past the four elements. A negative start is reported with a different
    // exception type.
    EXPECT_THROW(ExtensionMethods::SubArray(data, 3, 2), ArgumentException);
    EXPECT_THROW(ExtensionMethods::SubArray(data, -1, 1), ArgumentOutOfRangeException);
    std::vector<int> swapped = data;
    ExtensionMethods::Swap(swapped, 0, 3);
    EXPECT_EQ(swapped, (std::vector<int>{4, 2, 3, 1}));
    const std::map<std::string, int> map{{"a", 1}};
    EXPECT_EQ(ExtensionMethods::GetValueOrDefault(map, std::string("a"), 9), 1);
    EXPECT_EQ(ExtensionMethods::GetValueOrDefault(map, std::string("b"), 9), 9);
    EXPECT_EQ(ExtensionMethods::GetLocalizerId(InputActionType::Button), "Button");
}

TEST_F(ExtensionMethodsTest, ChangeStateAsyncWaitsForTheStateAndEndsCancelledWithItsToken) {
    Ref<AnimatorController> controller = Object::Create<AnimatorController>();
    AnimatorControllerLayer layer;
    layer.states.resize(2);
    layer.states[0].name = "Idle";
    layer.states[1].name = "Walk";
    controller->layers.push_back(layer);
    Ref<SceneObject> body = SceneObject::Create("Body");
    Ref<Animator> animator = body->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    Frames(1);

    // Despite its name, the call only waits: nothing changes the state until Play is called below,
    // which is why three frames leave the task unfinished.
    Task<> arrived = ExtensionMethods::ChangeStateAsync(animator, Animator::StringToHash("Walk"));
    CancellationTokenSource cancel;
    // Waits for the same state as the first task but with a token, so the two differ only in how
    // they can end.
    Task<> abandoned = ExtensionMethods::ChangeStateAsync(animator, Animator::StringToHash("Walk"), cancel.Token());
    Frames(3);
    EXPECT_FALSE(arrived.IsCompleted());
    cancel.Cancel();
    // The task gets one frame after Cancel to notice the token. The first task must be unaffected
    // by this.
    Frames(1);
    EXPECT_TRUE(abandoned.IsCanceled());

    // The animator switches in this frame's update, after the frame's poll; the next poll sees it.
    animator->Play("Walk");
    Frames(1);
    // The state has already changed while the task is still pending, so code that awaits it
    // continues one frame after the switch.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Walk"));
    EXPECT_FALSE(arrived.IsCompleted());
    Frames(1);
    EXPECT_TRUE(arrived.IsCompletedSuccessfully());
}

TEST_F(ExtensionMethodsTest, InteractableGraphicsSkipTheTaggedAndInactiveObjects) {
    Ref<SceneObject> root = SceneObject::Create("Panel");
    Ref<CanvasRenderer> own = root->AddComponent<CanvasRenderer>();
    Ref<SceneObject> tagged = Child(root, "Badge");
    tagged->SetTag(ExtensionMethods::DontAffectInteractableColorTag);
    Ref<CanvasRenderer> kept = tagged->AddComponent<CanvasRenderer>();
    Ref<SceneObject> hidden = Child(root, "Hidden");
    hidden->SetActive(false);
    Ref<CanvasRenderer> inactive = hidden->AddComponent<CanvasRenderer>();

    // The colour is applied to the object and its children, so Badge and Hidden stay white only
    // because one is tagged and the other inactive.
    ExtensionMethods::SetInteractableGraphics(*root, false);
    EXPECT_EQ(own->GetColor(), Color(0.785f, 0.785f, 0.785f, 0.5f));
    EXPECT_EQ(kept->GetColor(), Color::white());
    EXPECT_EQ(inactive->GetColor(), Color::white());
    ExtensionMethods::SetInteractableGraphics(*root, true);
    // Switching back sets plain white, the colour the renderer had at the start.
    EXPECT_EQ(own->GetColor(), Color::white());
}

TEST_F(ExtensionMethodsTest, UiHelpers) {
    Ref<SceneObject> panel = SceneObject::CreateUI("Panel");
    Ref<RectTransform> rect = panel->rectTransform();
    rect->SetSizeDelta({4, 2});
    rect->SetPosition({10, 20, 0});
    // The panel has scale 1 here, so the world size equals the size delta of 4 by 2. The scale is
    // changed only after these checks.
    Bounds bounds = ExtensionMethods::GetWorldBounds(*rect);
    EXPECT_NEAR(bounds.center().x, 10, 1e-4f);
    EXPECT_NEAR(bounds.center().y, 20, 1e-4f);
    EXPECT_NEAR(bounds.size().x, 4, 1e-4f);
    EXPECT_NEAR(bounds.size().y, 2, 1e-4f);
    EXPECT_EQ(bounds.size().z, 0);

    Ref<Toggle> toggle = panel->AddComponent<Toggle>();
    int notified = 0;
    // Registered before the silent change, so the counter would show any notification it caused.
    toggle->onValueChanged().Add([&](bool) { ++notified; });
    ExtensionMethods::SetValueSilent(*toggle, false);
    EXPECT_FALSE(toggle->isOn());
    // The helper must leave the component enabled, whatever it does to keep the listeners quiet.
    EXPECT_TRUE(toggle->enabled());
    EXPECT_EQ(notified, 0);

    Ref<SceneObject> child = SceneObject::Create("Child", panel->transform());
    panel->transform()->SetLocalScale({2, 2, 2});
    // The position is given in world space. The panel sits at x 10 with scale 2, so world x 14
    // becomes local x (14 - 10) / 2 = 2.
    ExtensionMethods::SetUIPosition(*child->transform(), {14, 20, 0});
    EXPECT_NEAR(child->transform()->position().x, 14, 1e-4f);
    EXPECT_NEAR(child->transform()->localPosition().x, 2, 1e-4f);
    // Whichever call is evaluated first adds the component, and the other must return that same
    // one.
    EXPECT_EQ(ExtensionMethods::GetOrAddComponent<Marker>(*child), ExtensionMethods::GetOrAddComponent<Marker>(*child));
}

TEST_F(ExtensionMethodsTest, AssetsRelativePath) {
    // The generic form uses forward slashes on every platform, which matches the text appended
    // below.
    std::string root = Resources::Root().generic_string();
    EXPECT_EQ(ExtensionMethods::AssetsRelativePath(root + "/Content/model.json"), "Assets/Content/model.json");
    // Caught by hand because the exact message matters, which EXPECT_THROW would not compare. FAIL
    // covers the case that nothing is thrown.
    try {
        ExtensionMethods::AssetsRelativePath("/elsewhere/model.json");
        FAIL() << "no error";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Full path does not contain the current project's Assets folder (Parameter 'absolutePath')");
    }
}

TEST_F(ExtensionMethodsTest, RecursiveLookUpsFindABaseTypesMembers) {
    const FieldTable& derived = FieldTable::Of<DerivedRecord>();
    ASSERT_TRUE(ExtensionMethods::GetFieldRecursive(derived, "speed"));
    // The lookup must return the base type's own entry, not a separate one for the derived type.
    EXPECT_EQ(ExtensionMethods::GetFieldRecursive(derived, "speed"), FieldTable::Of<BaseRecord>().Find("speed"));
    EXPECT_TRUE(ExtensionMethods::GetFieldRecursive(derived, "level"));
    // A declared field also answers as a property, whereas fields and methods are kept apart: each
    // name is found only by the lookup of its own kind.
    EXPECT_TRUE(ExtensionMethods::GetPropertyRecursive(derived, "speed"));
    EXPECT_TRUE(ExtensionMethods::GetMethodRecursive(derived, "Twice"));
    EXPECT_FALSE(ExtensionMethods::GetFieldRecursive(derived, "Twice"));
    EXPECT_FALSE(ExtensionMethods::GetMethodRecursive(derived, "speed"));
    EXPECT_FALSE(ExtensionMethods::GetFieldRecursive(derived, "missing"));
}

} // namespace
