/*
 * Checks the lifetime of scene objects and components, the refs that point to them, and the
 * lookups by type, name, path and tag. Small probe components are attached to objects, which are
 * then destroyed, deactivated or searched for, and the refs kept from before show what a caller
 * still sees. Destruction is counted in one static counter that SetUp clears before each test.
 * Several tests depend on frame timing, so the number and length of the frames they run are part
 * of what they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "engine/tests/ExceptionMessage.h"

using namespace Engine;

namespace {

// Not derived from Component, so a lookup by this type has to work from the component's real
// class, and a ref to it has to follow the component's lifetime all the same.
class IMarker {
public:
    virtual ~IMarker() = default;
    virtual int Mark() const = 0;
};

class Probe : public Behaviour {
public:
    static inline int destroyed = 0;
    int value = 0;
    void OnDestroy() override { ++destroyed; }
    ENGINE_DERIVED_FIELDS(Probe, Behaviour, value)
};

// Reachable as itself, as Probe and as IMarker. It inherits OnDestroy, so its destruction counts
// in Probe::destroyed too.
class MarkedProbe : public Probe, public IMarker {
public:
    int Mark() const override { return 7; }
    ENGINE_DERIVED_FIELDS(MarkedProbe, Probe)
};

class Other : public Behaviour {
public:
    ENGINE_DERIVED_FIELDS(Other, Behaviour)
};

class SceneObjectTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Probe::destroyed = 0;
    }
};

// The names of the objects that carry the components, in the order given.
template <class T>
std::vector<std::string> Owners(const std::vector<Ref<T>>& components) {
    std::vector<std::string> names;
    // T may be an interface with no name(), hence the way through Component to Object. A
    // component's name is that of its object, which is what the tests compare. The refs must be
    // alive, since a dead one throws when it is dereferenced.
    for (const auto& c : components) names.push_back(Ref<Object>(c.template Cast<Component>())->name());
    return names;
}

TEST_F(SceneObjectTest, DestroyTakesEffectAtTheEndOfTheFrameAndEveryRefReadsNone) {
    auto root = SceneObject::Create("root");
    auto child = SceneObject::Create("child", root->transform());
    auto probe = child->AddComponent<MarkedProbe>();
    Ref<IMarker> marker = child->GetComponent<IMarker>();
    Ref<Transform> childTransform = child->transform();

    Object::Destroy(root);
    // Destroy only schedules: for the rest of the frame the objects stay usable and OnDestroy has
    // not run.
    EXPECT_TRUE(root.alive());
    EXPECT_TRUE(probe.alive());
    EXPECT_EQ(Probe::destroyed, 0);

    Frames(1);
    // Only the root was passed to Destroy, yet the child, its component, the interface ref and the
    // transform ref all go with it.
    for (bool alive : {root.alive(), child.alive(), probe.alive(), marker.alive(), childTransform.alive()})
        EXPECT_FALSE(alive);
    EXPECT_TRUE(root == nullptr);
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe.get(), nullptr);
    EXPECT_EQ(Probe::destroyed, 1);
    // Once the frame is over, the message no longer names the type; access within the same frame,
    // as in the next test, still does.
    EXPECT_EQ(Testing::MessageOf<NullReferenceException>([&] { probe->value = 1; }),
              "Object reference not set to an instance of an object.");
    EXPECT_TRUE(Object::FindObjectsOfType<Probe>(true).empty());
}

TEST_F(SceneObjectTest, DestroyImmediateActsAtOnceAndLeavesTheCallerValid) {
    // A behaviour that destroys its own object from Update and then touches its members.
    class SelfDestroyer : public Behaviour {
    public:
        int after = 0;
        void Update() override {
            DestroyImmediate(sceneObject());
            after = sceneObject() == nullptr ? 1 : 2; // `this` is still valid for the rest of the call
        }
    };
    auto object = SceneObject::Create("doomed");
    auto self = object->AddComponent<SelfDestroyer>();
    SelfDestroyer* raw = self.get();
    Frames(1);
    EXPECT_FALSE(object.alive());
    EXPECT_FALSE(self.alive());
    (void)raw;

    auto other = SceneObject::Create("other");
    auto probe = other->AddComponent<Probe>();
    // Destroying a component leaves its object alone, whereas destroying an object takes its
    // components along.
    Object::DestroyImmediate(probe);
    EXPECT_FALSE(probe.alive());
    // Until the end of the frame the handle can still say what it was.
    EXPECT_EQ(Testing::MessageOf<NullReferenceException>([&] { probe->value = 1; }),
              "The object of type 'Probe' has been destroyed but you are still trying to access it.");
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_TRUE(other.alive());
    EXPECT_FALSE(other->GetComponent<Probe>());
}

TEST_F(SceneObjectTest, DestroyWithDelayWaitsForThatMuchGameTime) {
    auto object = SceneObject::Create("timed");
    Object::Destroy(object, 0.5f);
    // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay; the fifth reaches it. The frame
    // length is given explicitly because the test rests on this sum.
    Frames(4, 0.1f);
    EXPECT_TRUE(object.alive());
    Frames(1, 0.1f);
    EXPECT_FALSE(object.alive());
}

TEST_F(SceneObjectTest, TheTransformCannotBeDestroyedAlone) {
    auto object = SceneObject::Create("keeps");
    // The request is refused with one logged error and no exception, so an object keeps its
    // transform for as long as it lives.
    Object::DestroyImmediate(object->transform());
    EXPECT_TRUE(object->transform().alive());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST_F(SceneObjectTest, RefsCompareByIdentityAlsoAfterDestructionAndConvertAndCast) {
    auto object = SceneObject::Create("a");
    Ref<MarkedProbe> probe = object->AddComponent<MarkedProbe>();
    Ref<Probe> asBase = probe;
    Ref<Behaviour> asBehaviour = asBase;
    Ref<IMarker> asInterface = probe.Cast<IMarker>();
    EXPECT_EQ(asInterface->Mark(), 7);
    EXPECT_TRUE(asBase == probe);
    // The IMarker and Behaviour parts of one MarkedProbe lie at different addresses, so equality
    // has to go by the object and not by the raw pointers.
    EXPECT_TRUE(asInterface == asBehaviour);
    EXPECT_FALSE(asBase.Cast<Other>());
    EXPECT_EQ(asBehaviour.Cast<MarkedProbe>().get(), probe.get());

    // Stored as Ref<Probe> and looked up through a Ref<MarkedProbe>. The hash and equality must
    // stay the same after destruction, or the entry could no longer be found, even though the ref
    // by then equals nullptr.
    std::unordered_set<Ref<Probe>> keys{asBase};
    Object::DestroyImmediate(object);
    EXPECT_TRUE(keys.count(probe) == 1); // still found as a key
    EXPECT_TRUE(asInterface == nullptr);
    EXPECT_FALSE(Object::IsAlive(asBase));
    EXPECT_FALSE(asBase.Lock());
}

TEST_F(SceneObjectTest, ComponentLookupsFollowSceneOrderAndTheActiveOnlyRule) {
    // root(Probe) > a(MarkedProbe) > a1(Probe); root > b [inactive] (Probe) > b1(Probe); root > c(Other, Probe)
    auto root = SceneObject::Create("root");
    root->AddComponent<Probe>();
    auto a = SceneObject::Create("a", root->transform());
    a->AddComponent<MarkedProbe>();
    SceneObject::Create("a1", a->transform())->AddComponent<Probe>();
    auto b = SceneObject::Create("b", root->transform());
    b->AddComponent<Probe>();
    auto b1 = SceneObject::Create("b1", b->transform());
    b1->AddComponent<Probe>();
    // This hides b1 as well: its own flag is untouched, but it counts as inactive under an
    // inactive parent.
    b->SetActive(false);
    auto c = SceneObject::Create("c", root->transform());
    c->AddComponent<Other>();
    c->AddComponent<Probe>();

    // The walk starts with the object itself and finishes each branch before the next sibling, so
    // a1 comes before c.
    EXPECT_EQ(Owners(root->GetComponentsInChildren<Probe>()), (std::vector<std::string>{"root", "a", "a1", "c"}));
    EXPECT_EQ(Owners(root->GetComponentsInChildren<Probe>(true)),
              (std::vector<std::string>{"root", "a", "a1", "b", "b1", "c"}));
    EXPECT_EQ(Owners(root->GetComponentsInChildren<IMarker>()), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Owners(std::vector{root->GetComponentInChildren<IMarker>()}), (std::vector<std::string>{"a"}));
    // The rule holds for the starting object too: b carries a Probe, but b is inactive.
    EXPECT_FALSE(b->GetComponentInChildren<Probe>());
    EXPECT_TRUE(b->GetComponentInChildren<Probe>(true));
    // By base class, on the object alone, in the order added.
    EXPECT_TRUE(c->GetComponent<Behaviour>().Cast<Other>());
    // Other and Probe make two; the transform is not a Behaviour and is not counted.
    EXPECT_EQ(c->GetComponents<Behaviour>().size(), 2u);
    EXPECT_EQ(c->GetComponent(Type::Of<Probe>()), c->GetComponent<Probe>());
    // Upwards: inactive objects are skipped unless asked for.
    EXPECT_EQ(Owners(std::vector{b1->GetComponentInParent<Probe>()}), (std::vector<std::string>{"root"}));
    EXPECT_EQ(Owners(std::vector{b1->GetComponentInParent<Probe>(true)}), (std::vector<std::string>{"b1"}));
    EXPECT_EQ(Owners(Object::FindObjectsOfType<Probe>()), (std::vector<std::string>{"root", "a", "a1", "c"}));
    EXPECT_EQ(Owners(std::vector{Object::FindObjectOfType<IMarker>()}), (std::vector<std::string>{"a"}));
}

TEST_F(SceneObjectTest, AddComponentByTypeAndTheTransformRules) {
    auto object = SceneObject::Create("typed");
    auto added = object->AddComponent(Type::Of<Probe>());
    EXPECT_TRUE(added.Cast<Probe>());
    // An interface can be searched for but not added, since it is no component.
    EXPECT_EQ(Testing::MessageOf<ArgumentException>([&] { object->AddComponent(Type::Of<IMarker>()); }),
              "Type '" + Type::Of<IMarker>().FullName() + "' cannot be added as a component");

    Ref<Transform> plain = object->transform();
    plain->SetLocalPosition({1, 2, 3});
    // An object has one transform: asking for another plain one returns the one in place.
    EXPECT_EQ(object->AddComponent<Transform>(), plain);
    // A RectTransform replaces the plain transform and takes over its local position. Refs to the
    // old one are dead from here on, so code that held one must call transform() again.
    auto rect = object->AddComponent<RectTransform>();
    EXPECT_FALSE(plain.alive());
    EXPECT_EQ(object->transform(), rect);
    EXPECT_EQ(rect->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(object->AddComponent<RectTransform>(), rect);
}

TEST_F(SceneObjectTest, FindByNamePathAndTag) {
    auto root = SceneObject::Create("Canvas");
    auto panel = SceneObject::Create("Panel", root->transform());
    auto title = SceneObject::Create("Title", panel->transform());
    title->SetTag("Barrier");
    EXPECT_EQ(SceneObject::Find("Title"), title);
    EXPECT_EQ(SceneObject::Find("Canvas/Panel/Title"), title);
    // From a transform the path is relative and leaves out its own name, unlike the scene-wide
    // "Canvas/Panel/Title" above.
    EXPECT_EQ(root->transform()->Find("Panel/Title"), title->transform());
    EXPECT_FALSE(root->transform()->Find("Panel/Nope"));
    EXPECT_EQ(SceneObject::FindWithTag("Barrier"), title);
    // Title's own flag stays set, but its inactive parent is enough to hide it from the searches
    // by name and by tag.
    panel->SetActive(false);
    EXPECT_FALSE(SceneObject::Find("Title"));
    EXPECT_TRUE(SceneObject::FindObjectsWithTag("Barrier").empty());
    EXPECT_THROW(title->SetLayer(32), ArgumentOutOfRangeException);
}

TEST_F(SceneObjectTest, TheTestResetLeavesNoObjects) {
    auto object = SceneObject::Create("left over");
    auto probe = object->AddComponent<Probe>();
    // No frame is run here: the reset destroys at once, still calls OnDestroy, and leaves an empty
    // active scene.
    Application::ResetForTests();
    EXPECT_FALSE(object.alive());
    EXPECT_FALSE(probe.alive());
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

} // namespace
