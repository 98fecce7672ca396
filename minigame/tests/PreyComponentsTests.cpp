/*
 * Checks the projectiles that prey shoot at the barrier and the weak points that the player aims
 * at. The projectile tests rent a projectile from the pool, launch it through Setup and step the
 * application in fixed frames, then read the barrier's hit points, the projectile's active state
 * and the number of burst effects rented. That number is a static shared by the tests, so it is
 * cleared before each one. The weak-point tests wire one object while it is inactive, switch it
 * on, and watch how scale and visibility reach its four markers and its collider.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "minigame/prey/PreyProjectileController.h"
#include "minigame/prey/WeakPointController.h"
#include "minigame/tests/support/HuntFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Controllers::PreyProjectileController;
using Systems::MinigamePhase;

// Counts how often the pool hands out the effect that carries it.
class RentCounter : public Engine::Behaviour, public Utils::IPoolableComponent {
public:
    // Static because the pool hands out copies of the template: the copies share one count, which
    // ProjectileTest::SetUp puts back to zero.
    static inline int rents = 0;
    void OnPoolAwake(Utils::Pool&) override { ++rents; }
    ENGINE_DERIVED_FIELDS(RentCounter, Engine::Behaviour)
};

class ProjectileTest : public HuntTest {
protected:
    Engine::Ref<Engine::SceneObject> projectileTemplate, fired, burst;

    void SetUp() override {
        HuntTest::SetUp();
        RentCounter::rents = 0;
        Engine::TemplateScope scope;
        fired = Engine::SceneObject::Create("Fired");
        burst = Engine::SceneObject::Create("Burst");
        // The burst effect alone carries the counter, so rents tells how many flights ended and
        // not how many began.
        burst->AddComponent<RentCounter>();
        projectileTemplate = Engine::SceneObject::Create("Projectile");
        auto projectile = projectileTemplate->AddComponent<PreyProjectileController>();
        projectile->projectileFiredParticlesTemplate = fired;
        projectile->projectileBurstParticlesTemplate = burst;
        // The curve rises from 0 to 1 at half the flight and falls back to 0; times the height of
        // 2 below, it lifts the projectile by 2 at the midpoint.
        projectile->projectileTrajectory = Engine::AnimationCurve{{0, 0}, {0.5f, 1}, {1, 0}};
        projectile->maxTrajectoryHeight = 2;
    }

    Engine::Ref<PreyProjectileController> Launch(float damage = 25) {
        auto hunt = HuntPtr();
        auto projectile = pool->Rent<PreyProjectileController>(projectileTemplate);
        // The target is 10 units away on the ground plane and the speed is 4, so a flight takes
        // 2.5 s.
        projectile->Setup(Engine::Vector3(0, 3, 0), Engine::Vector3(0, 7, 10), hunt, damage, 4);
        return projectile;
    }
    static void Frames(int n) {
        // 0.125 is exact in binary, so 20 frames add up to 2.5 s without rounding and the arrival
        // falls on a known frame.
        for (int i = 0; i < n; ++i) Engine::Application::Step(0.125f);
    }
};

TEST_F(ProjectileTest, FliesItsCurveAndHitsTheBarrierOnce) {
    auto projectile = Launch();
    EXPECT_EQ(projectile->transform()->position(), Engine::Vector3(0, 3, 0));
    Frames(10);
    // Halfway, the straight part has gone from height 3 to 1.5 and the curve adds 2, which gives
    // 3.5. The target's height of 7 plays no part; the flight ends at height 0.
    EXPECT_FLOAT_EQ(projectile->transform()->position().y, 3.5f);
    EXPECT_FLOAT_EQ(projectile->transform()->position().z, 5);
    EXPECT_EQ(barrier->Hp(), 1000);
    // Nineteen frames in all, 2.375 s: one frame short of arrival, so the barrier is still whole.
    Frames(9);
    EXPECT_EQ(barrier->Hp(), 1000);
    EXPECT_TRUE(projectile->sceneObject()->activeSelf());
    Frames(1);
    EXPECT_EQ(barrier->Hp(), 975);
    EXPECT_FLOAT_EQ(projectile->transform()->position().y, 0);
    EXPECT_FALSE(projectile->sceneObject()->activeSelf());
    EXPECT_EQ(RentCounter::rents, 1);

    Frames(5);
    // The flight is over and the projectile parked, so neither a late hit nor the end of the hunt
    // may hurt the barrier or rent a burst again.
    projectile->OnHit();
    Hunt().SetState(MinigamePhase::End);
    EXPECT_EQ(barrier->Hp(), 975);
    EXPECT_EQ(RentCounter::rents, 1);
}

TEST_F(ProjectileTest, AProjectileShotDownDamagesNothing) {
    auto projectile = Launch();
    Frames(4);
    projectile->OnHit();
    // The second hit finds the flight already ended, so one burst is rented and not two.
    projectile->OnHit();
    EXPECT_FALSE(projectile->sceneObject()->activeSelf());
    EXPECT_EQ(RentCounter::rents, 1);
    Frames(30);
    EXPECT_EQ(barrier->Hp(), 1000);
}

TEST_F(ProjectileTest, TheEndOfTheHuntEndsEveryProjectileInFlight) {
    auto first = Launch();
    Frames(3);
    auto second = Launch();
    Frames(3);
    // A change of phase alone leaves projectiles flying; End is the one that stops them.
    Hunt().SetState(MinigamePhase::Rush);
    EXPECT_TRUE(first->InFlight());
    Hunt().SetState(MinigamePhase::End);
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    EXPECT_FALSE(second->sceneObject()->activeSelf());
    EXPECT_EQ(RentCounter::rents, 2);
    Frames(30);
    EXPECT_EQ(barrier->Hp(), 1000);

    // Rented again, the parked projectile flies a new course and ends once more.
    auto again = Launch(10);
    // A full flight of 20 frames at damage 10 takes the barrier from 1000 to 990, and its burst is
    // the third.
    Frames(20);
    EXPECT_EQ(barrier->Hp(), 990);
    EXPECT_EQ(RentCounter::rents, 3);
}

TEST_F(ProjectileTest, AProjectileLaunchedAboveItsTargetArrivesAtOnce) {
    auto hunt = HuntPtr();
    auto projectile = pool->Rent<PreyProjectileController>(projectileTemplate);
    // Start and target differ in height alone, so there is no ground distance to cover and the
    // flight time is zero. The first frame has to end it and deal its 5 points.
    projectile->Setup(Engine::Vector3(1, 3, 1), Engine::Vector3(1, 0, 1), hunt, 5, 4);
    Frames(1);
    EXPECT_EQ(barrier->Hp(), 995);
    EXPECT_FALSE(projectile->sceneObject()->activeSelf());
}

class WeakPointTest : public Engine::Testing::EngineTest {
protected:
    Engine::Ref<Engine::SceneObject> object;
    Engine::Ref<Controllers::WeakPointController> weakPoint;
    Engine::Ref<Engine::SphereCollider> collider;
    std::vector<Engine::Ref<Engine::MeshRenderer>> markers;

    void SetUp() override {
        EngineTest::SetUp();
        object = Engine::SceneObject::Create("WeakPoint");
        // Inactive while the parts are wired, so that what the weak point does on activation finds
        // its radius, renderers and centre set.
        object->SetActive(false);
        collider = object->AddComponent<Engine::SphereCollider>();
        weakPoint = object->AddComponent<Controllers::WeakPointController>();
        weakPoint->radius = 0.4f;
        for (int i = 0; i < 4; ++i)
            markers.push_back(Engine::SceneObject::Create("marker", object->transform())->AddComponent<Engine::MeshRenderer>());
        weakPoint->renderer = markers[0];
        weakPoint->secondRenderer = markers[1];
        weakPoint->thirdRenderer = markers[2];
        weakPoint->fourthRenderer = markers[3];
        auto centre = Engine::SceneObject::Create("centre", object->transform());
        // The centre lies apart from the object itself, which lets the test tell that Position
        // reads this transform.
        centre->transform()->SetPosition(Engine::Vector3(1, 2, 3));
        weakPoint->cachedPlacement = centre->transform();
        object->SetActive(true);
    }
};

TEST_F(WeakPointTest, ScalingGrowsTheAimRadiusAndTheMarkerButNotTheCollider) {
    for (const auto& marker : markers) EXPECT_FALSE(marker->enabled());
    EXPECT_FLOAT_EQ(collider->radius(), 0.4f);
    // The marker is scaled to the diameter, twice the radius of 0.4.
    EXPECT_FLOAT_EQ(markers[0]->transform()->localScale().x, 0.8f);
    EXPECT_EQ(weakPoint->Position(), Engine::Vector3(1, 2, 3));

    weakPoint->SetScale(1.5f);
    // Scales multiply: 1.5 twice is 2.25, so the radius becomes 0.9 and the first marker 1.8 wide.
    // The second marker keeps its scale of 1.
    weakPoint->SetScale(1.5f);
    EXPECT_FLOAT_EQ(weakPoint->Radius(), 0.4f * 2.25f);
    EXPECT_FLOAT_EQ(markers[0]->transform()->localScale().y, 2 * 0.4f * 2.25f);
    EXPECT_FLOAT_EQ(markers[1]->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(collider->radius(), 0.4f);

    // Switching the object off and on drops the collected scale, so a weak point that is used
    // again starts from its own radius.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(weakPoint->Radius(), 0.4f);
    EXPECT_FLOAT_EQ(markers[0]->transform()->localScale().z, 0.8f);
}

TEST_F(WeakPointTest, SetActiveShowsAndHidesAllFourMarkers) {
    weakPoint->SetActive(true);
    for (const auto& marker : markers) EXPECT_TRUE(marker->enabled());
    weakPoint->SetActive(false);
    for (const auto& marker : markers) EXPECT_FALSE(marker->enabled());
}

} // namespace
} // namespace Tarsk::Minigame::Testing
