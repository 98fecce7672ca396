/*
 * Exercises an object pool that rents copies of a template, parks released ones inactive under a
 * container object named Pool, and hands them out again. The fixture registers a bullet template
 * whose components record when they are woken, which lets the tests see both order and timing.
 * Other cases cover delayed releases, driven by stepping frames by hand, and the pool's records
 * after scene changes, clearing, destroyed objects and quitting. A factory that spawns and
 * releases through the pool is checked last.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Tweens.h"
#include "game/context/Pool.h"
#include "game/context/PoolTemplateFactory.h"

using namespace Engine;
using Tarsk::Utils::Pool;

namespace {

// Records each OnPoolAwake with whether the object was already active.
class Poolable : public Behaviour, public Tarsk::Utils::IPoolableComponent {
public:
    // Static because the pool makes the copies itself and a test has no chance to hand them a
    // list. It is null outside a running test, and then waking records nothing.
    static inline std::vector<std::string>* calls = nullptr;
    std::string label = "a";
    float value = 0;
    void OnPoolAwake(Pool&) override {
        if (calls) calls->push_back(label + (sceneObject()->activeSelf() ? ":active" : ":inactive"));
    }
    ENGINE_DERIVED_FIELDS(Poolable, Behaviour, label, value)
};

class PoolTest : public Testing::EngineTest {
protected:
    // The template has two recording components on its root and one on a child. Its position,
    // rotation and scale all differ from the defaults, so a restored placement can be told from a
    // reset one.
    void SetUp() override {
        EngineTest::SetUp();
        Poolable::calls = &calls;
        Assets::RegisterTemplate("bullet", [] {
            auto root = SceneObject::Create("Bullet");
            root->transform()->SetLocalPosition({1, 2, 3});
            root->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
            root->transform()->SetLocalScale({2, 2, 2});
            root->AddComponent<Poolable>()->label = "first";
            root->AddComponent<Poolable>()->label = "second";
            SceneObject::Create("Trail", root->transform())->AddComponent<Poolable>()->label = "child";
            return root;
        });
        bullet = Load("bullet");
    }
    void TearDown() override {
        // The list is a member of the fixture, so the static pointer must be dropped before the
        // fixture is destroyed.
        Poolable::calls = nullptr;
        EngineTest::TearDown();
    }
    // Takes the result at once, without running a frame, so it suits the templates registered
    // here, which load immediately.
    static Ref<SceneObject> Load(const std::string& address) {
        Task<Ref<SceneObject>> load = Assets::LoadAssetAsync<SceneObject>(address);
        return load.Result();
    }
    // Counts by name across the scene, which shows a second container if the pool ever made one.
    static int PoolContainers() {
        int count = 0;
        for (const Ref<SceneObject>& o : Object::FindObjectsOfType<SceneObject>(true))
            if (o->name() == "Pool") ++count;
        return count;
    }

    std::vector<std::string> calls;
    std::shared_ptr<Pool> pool = std::make_shared<Pool>();
    Ref<SceneObject> bullet;
};

TEST_F(PoolTest, ReleasedInstancesComeBackLastInFirstOutWithTheTemplatePlacement) {
    Ref<SceneObject> holder = SceneObject::Create("Holder");
    // Moves the parent away from the origin, so local and world positions differ and the checks
    // below prove that the local one is restored.
    holder->transform()->SetPosition({10, 0, 0});
    Ref<SceneObject> a = pool->Rent(bullet, holder->transform());
    // Spoils the placement, which the next rent must overwrite with the template's values.
    a->transform()->SetLocalPosition({7, 7, 7});
    a->transform()->SetLocalScale({5, 5, 5});
    pool->ReleaseItem(a);
    EXPECT_FALSE(a->activeSelf());

    Ref<SceneObject> again = pool->Rent(bullet, holder->transform());
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->parent(), holder->transform());
    EXPECT_EQ(again->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(again->transform()->localRotation(), bullet->transform()->localRotation());
    EXPECT_EQ(again->transform()->localScale(), Vector3(2, 2, 2));

    Ref<SceneObject> b = pool->Rent(bullet);
    Ref<SceneObject> c = pool->Rent(bullet);
    for (const auto& x : {a, b, c})
        pool->ReleaseItem(x);
    EXPECT_EQ(PoolContainers(), 1);
    Ref<SceneObject> container = SceneObject::Find("Pool");
    ASSERT_TRUE(container);
    EXPECT_EQ(container->transform()->childCount(), 3);
    for (const auto& x : {a, b, c}) {
        EXPECT_FALSE(x->activeSelf());
        EXPECT_EQ(x->transform()->parent(), container->transform());
    }
    // Parked in the order a, b, c, so they come back as c, b, a. The fourth rent finds nothing
    // parked and makes a new copy.
    EXPECT_EQ(pool->Rent(bullet), c);
    EXPECT_EQ(pool->Rent(bullet), b);
    EXPECT_EQ(pool->Rent(bullet), a);
    EXPECT_NE(pool->Rent(bullet), a);
}

TEST_F(PoolTest, PoolableComponentsAreReadOnceAndWokenBeforeActivation) {
    // A fresh copy is active as its template is; a parked one is woken while still inactive.
    Ref<SceneObject> a = pool->Rent(bullet);
    // The child's component is missing from the record: only those on the root are woken.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:active", "second:active"}));
    pool->ReleaseItem(a);
    // The second release of a parked instance has no effect. Parking it twice would lend one
    // object to two renters.
    pool->ReleaseItem(a);
    // A component added later is not read again.
    a->AddComponent<Poolable>()->label = "late";
    calls.clear();
    EXPECT_EQ(pool->Rent(bullet), a);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:inactive", "second:inactive"}));
    // Released twice, parked once: the next rent is a new instance.
    EXPECT_NE(pool->Rent(bullet), a);

    Ref<Poolable> component = a->GetComponent<Poolable>();
    float onObject = 0;
    // Two equal tweens, one targeting the object and one its component. Release ends the first and
    // leaves the second running.
    Tweens::To([&] { return onObject; }, [&](float v) { onObject = v; }, 1.0f, 1).SetTarget(a);
    Tweens::To([&] { return component->value; }, [&](float v) { component->value = v; }, 1.0f, 1)
        .SetTarget(component);
    Frames(3, 0.1f);
    pool->ReleaseItem(a);
    const float atRelease = onObject;
    const float componentAtRelease = component->value;
    Frames(3, 0.1f);
    EXPECT_GT(atRelease, 0.0f);
    EXPECT_EQ(onObject, atRelease); // killed where it was, not completed
    EXPECT_GT(component->value, componentAtRelease);
    // Six frames of 0.1 s make 0.6 s of a one-second tween, so the value is still on its way.
    EXPECT_LT(component->value, 1.0f);
}

TEST_F(PoolTest, AReleaseEndsThePendingDelayedReleaseOfThatRentalOnly) {
    Ref<SceneObject> x = pool->Rent(bullet);
    Task<> delayed = pool->DelayedRelease(x, 2);
    Frames(10, 0.1f);
    // Released after 1 s of the 2 s delay. The 15 later frames go well past the original deadline,
    // and the container still holds the instance once.
    pool->ReleaseItem(x);
    // The cancelled wait gets one update to end before its state is read.
    Frames(1, 0.1f);
    EXPECT_TRUE(delayed.IsCanceled());
    Frames(15, 0.1f);
    EXPECT_EQ(SceneObject::Find("Pool")->transform()->childCount(), 1);

    // A delayed release of an earlier rental never parks the instance during a later one.
    Ref<SceneObject> y = pool->Rent(bullet);
    ASSERT_EQ(y, x);
    Task<> early = pool->DelayedRelease(y, 1);
    pool->ReleaseItem(y);
    ASSERT_EQ(pool->Rent(bullet), y);
    // Two seconds pass, twice the delay asked for in the earlier rental, and the instance must
    // stay with its new renter.
    Frames(20, 0.1f);
    EXPECT_TRUE(early.IsCanceled());
    EXPECT_TRUE(y->activeSelf());

    // 0.0009 s is 0 ms: done in the next update.
    Task<> now = pool->DelayedRelease(y, 0.0009f);
    Frames(1, 0.0001f);
    EXPECT_TRUE(now.IsCompletedSuccessfully());
    EXPECT_FALSE(y->activeSelf());
}

TEST_F(PoolTest, ADelayNoWaitHoldsIsCutToTheWaitsRange) {
    struct Case {
        float delay;
        bool releasedAtOnce;
    };
    // NaN and negative delays count as zero and release in the next update. Huge and infinite ones
    // are cut to the longest wait, so the instance is still out after two frames.
    for (Case c : {Case{std::numeric_limits<float>::quiet_NaN(), true}, Case{-5, true}, Case{1e30f, false},
                   Case{std::numeric_limits<float>::infinity(), false}}) {
        SCOPED_TRACE(c.delay);
        Ref<SceneObject> x = pool->Rent(bullet);
        Task<> delayed = pool->DelayedRelease(x, c.delay);
        Frames(2, 0.1f);
        EXPECT_EQ(delayed.IsCompletedSuccessfully(), c.releasedAtOnce);
        EXPECT_EQ(x->activeSelf(), !c.releasedAtOnce);
        // Releasing by hand also cancels the long wait, so that the next case starts with nothing
        // pending.
        if (x->activeSelf()) pool->ReleaseItem(x);
        Frames(1, 0.1f);
    }
}

TEST_F(PoolTest, AContainerGoneWithItsSceneStartsACleanPool) {
    Assets::RegisterScene("other", [] {});
    Ref<SceneObject> a = pool->Rent(bullet);
    pool->ReleaseItem(a);
    Assets::LoadSceneAsync("other");
    Frames(2);
    // A Ref tests false once its object is destroyed. The parked copy went with the container, so
    // the next rent has to build both anew.
    ASSERT_FALSE(a);
    EXPECT_EQ(PoolContainers(), 0);

    Ref<SceneObject> fresh = pool->Rent(bullet);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(PoolContainers(), 1);
    pool->ReleaseItem(fresh);
    EXPECT_EQ(SceneObject::Find("Pool")->transform()->childCount(), 1);
}

TEST_F(PoolTest, UnknownInstancesAreMissingKeysAndQuittingStopsAllWork) {
    Ref<SceneObject> stranger = SceneObject::Create("Stranger");
    EXPECT_THROW(pool->ReleaseItem(stranger), KeyNotFoundException);
    Ref<SceneObject> before = pool->Rent(bullet);
    // Clear also forgets instances that are still rented out, so giving one back afterwards counts
    // as an unknown key.
    pool->Clear();
    EXPECT_THROW(pool->ReleaseItem(before), KeyNotFoundException);
    EXPECT_TRUE(log.sink().Entries().empty());

    Ref<SceneObject> out = pool->Rent(bullet);
    Application::Quit();
    // After quitting, both forms of Rent return an empty Ref, and a release leaves the object
    // active where it is.
    EXPECT_FALSE(pool->Rent(bullet));
    EXPECT_FALSE(pool->Rent<Poolable>(bullet));
    pool->ReleaseItem(out);
    EXPECT_TRUE(out->activeSelf());
}

TEST_F(PoolTest, DestroyedTemplatesNeverLendTheirInstancesToNewOnes) {
    Assets::RegisterTemplate("prey", [] { return SceneObject::Create("Prey"); });
    // Many rounds of creating and destroying templates give a reused identity the chance to
    // appear. A new template must not receive the copy parked for a dead one.
    for (int i = 0; i < 1000; ++i) {
        Ref<SceneObject> copy = Object::Instantiate(Load("prey"));
        Ref<SceneObject> parked = pool->Rent(copy);
        pool->ReleaseItem(parked);
        Object::DestroyImmediate(copy);
        Ref<SceneObject> other = Object::Instantiate(Load("prey"));
        Ref<SceneObject> rented = pool->Rent(other);
        ASSERT_NE(rented, parked) << "cycle " << i;
        pool->ReleaseItem(rented);
        Object::DestroyImmediate(other);
    }
    Ref<SceneObject> out1 = pool->Rent(bullet);
    Ref<SceneObject> out2 = pool->Rent(bullet);
    pool->Clear();
    Frames(1);
    // Only the two rentals still out keep their cancellation sources.
    EXPECT_EQ(pool->BookkeepingEntries(), 2u);
    Object::DestroyImmediate(out1);
    // Destroying a rental does not call the pool. Its entry is dropped at this Clear, which takes
    // the count from two to one.
    pool->Clear();
    EXPECT_EQ(pool->BookkeepingEntries(), 1u);
}

TEST_F(PoolTest, OutstandingRentalsCountWhatIsOutAndNotBackYet) {
    Ref<SceneObject> a = pool->Rent(bullet);
    Ref<SceneObject> b = pool->Rent(bullet);
    EXPECT_EQ(pool->OutstandingRentals(), 2u);
    pool->ReleaseItem(a);
    pool->ReleaseItem(a);
    EXPECT_EQ(pool->OutstandingRentals(), 1u) << "a second release of a parked instance counts once";
    Task<> later = pool->DelayedRelease(b, 0.0009f);
    EXPECT_EQ(pool->OutstandingRentals(), 1u) << "out until the delay runs out";
    Frames(1, 0.0001f);
    ASSERT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_EQ(pool->OutstandingRentals(), 0u);

    // Rented again, the same instance is out again; one destroyed outside the pool is not.
    ASSERT_EQ(pool->Rent(bullet), b);
    Ref<SceneObject> c = pool->Rent(bullet);
    EXPECT_EQ(pool->OutstandingRentals(), 2u);
    // An instance destroyed while rented stops counting without a release, so two becomes one.
    Object::DestroyImmediate(c);
    EXPECT_EQ(pool->OutstandingRentals(), 1u);
    // Clearing the pool does not bring a rental back.
    pool->Clear();
    EXPECT_EQ(pool->OutstandingRentals(), 1u);
}

TEST_F(PoolTest, TheFactorySpawnsAndReleasesThroughItsPool) {
    Tarsk::Utils::PoolTemplateFactory factory(pool, bullet);
    Task<Ref<SceneObject>> spawn = factory.Spawn();
    // Spawning finishes within the call, so no frame has to run before the result is read.
    ASSERT_TRUE(spawn.IsCompletedSuccessfully());
    Ref<SceneObject> item = spawn.Result();
    EXPECT_TRUE(factory.Release(item).IsCompletedSuccessfully());
    EXPECT_FALSE(item->activeSelf());
    // Getting the same item straight from the pool shows that the factory parked it there under
    // the same template.
    EXPECT_EQ(pool->Rent(bullet), item);
    // The failure is stored in the returned task and is thrown when its result is asked for, not
    // by the call to Release.
    Task<> unknown = factory.Release(SceneObject::Create("Stranger"));
    EXPECT_THROW(unknown.Result(), KeyNotFoundException);
}

} // namespace
