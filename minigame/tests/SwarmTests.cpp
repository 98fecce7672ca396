/*
 * Checks a swarm prey from three sides: how damage thins its drones, how single drones fly at the
 * barrier or move around the core, and what death and release to the pool leave behind. Most cases
 * take a complete swarm from the fixture, change it through its model and then step frames until
 * the effect shows. The two movement cases build a bare drone around a core object instead, so
 * that positions and angles can be worked out by hand. Fixture settings such as the drone count
 * are written before the swarm is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "minigame/location/ChannelController.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/prey/FlySwarmVfxFade.h"
#include "minigame/prey/SwarmDrone.h"
#include "minigame/prey/SwarmPreyController.h"
#include "minigame/tests/support/SwarmFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Controllers::SwarmDrone;
using Controllers::SwarmPreyController;
using Controllers::SwarmType;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using Model::PreyState;

// The tolerance applies to each axis separately, not to the distance between the points. A failure
// is reported at these checks, so the calling test has to be found from the test's name.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Of 10 drones 3 are the minimum, so k is the share of hit points left times the other 7, rounded:
// 640 of 1000 gives 0.64 × 7 = 4.48, hence 4. The target is then 4 + 3 = 7, yet a single damage
// event removes one drone and leaves 9.
TEST_F(SwarmTest, EachDamageEventLosesAtMostOneDroneDownToTheShareOfHitPointsLeft) {
    auto swarm = Swarm();
    EXPECT_EQ(Living(swarm), 10);
    EXPECT_TRUE(swarm->swarmCore->activeSelf());
    // Taken before the damage, because a dead drone leaves the living list. It pins down that the
    // loss comes from the back of that list.
    auto last = swarm->RemainingLivingDrones().back();
    swarm->Model()->TakeDamage(360); // 640: k = 4 (4.48) < 10 - 3
    EXPECT_EQ(Living(swarm), 9);
    EXPECT_TRUE(last->IsDead());
    swarm->Model()->TakeDamage(40); // 600: k = 4 (4.2) < 9 - 3
    EXPECT_EQ(Living(swarm), 8);
    swarm->Model()->TakeDamage(550); // however heavy, one drone per event
    EXPECT_EQ(Living(swarm), 7);
    EXPECT_EQ(Settle(swarm), 3); // 50: k = 0, so down to the minimum
}

// With 11 drones, 8 stand above the minimum of 3. 312.5 of 1000 gives exactly 2.5, which goes to 2
// and leaves 5; 437.5 gives exactly 3.5, which goes to 4 and leaves 7. Rounding halves up would
// fail the first case, cutting off the fraction the second.
TEST_F(SwarmTest, TheShareOfDronesRoundsHalvesToEven) {
    drones = 11;
    struct Case {
        float hp;
        int left; // k + 3
    };
    for (const Case& c : {Case{312.5f, 5}, Case{437.5f, 7}}) {
        auto swarm = Swarm();
        swarm->Model()->TakeDamage(1000 - c.hp);
        EXPECT_EQ(Settle(swarm), c.left) << c.hp;
        swarm->OnPoolRelease();
    }
}

TEST_F(SwarmTest, InTheRushTheDronesStrikeTheBarrierOneFlightAtATime) {
    auto swarm = Swarm();
    auto channel = SceneObject::Create("Channel")->AddComponent<Controllers::ChannelController>();
    channel->transform()->SetPositionAndRotation(swarm->Position() + Vector3(0, 0, 2), Engine::Quaternion::Euler(0, 180, 0));
    channel->isAttackSpot = true;
    Hunt().SetPhase(Systems::MinigamePhase::Rush);
    swarm->Model()->SetStoppingDistance(1);
    swarm->Model()->SetChannel(channel);
    swarm->Model()->SetState(PreyState::Rush);
    // The wait is bounded, so a swarm that never attacks fails the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 200 && !swarm->CurrentlyAttacking(); ++i) Frames(1);
    ASSERT_TRUE(swarm->CurrentlyAttacking());

    std::vector<Vector3> points;
    for (const auto& p : barrierController->SwarmAttackPoints()) points.push_back(p->position());
    // Empty at first, so the first flight passes the comparison with any drone; later flights must
    // use a different drone from the one just before.
    Ref<SwarmDrone> previous;
    for (int flight = 0; flight < 3; ++flight) {
        auto drone = swarm->CurrentlyAttackingDrone();
        ASSERT_TRUE(drone);
        EXPECT_NE(drone, previous);
        EXPECT_TRUE(drone->IsAttacking());
        EXPECT_TRUE(drone->animation->GetBool("Attack"));
        // Read before the flight ends, since the blow at its end is what the check after the loop
        // measures.
        const float hp = barrier->Hp();
        int frames = 0;
        while (drone->IsAttacking() && frames < 30) {
            // Only the flying drone is away from the swarm.
            int flying = 0;
            for (const auto& d : swarm->RemainingLivingDrones()) flying += d->IsAttacking();
            EXPECT_EQ(flying, 1);
            Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, 10, 1) << "a flight lasts the attack period";
        EXPECT_FLOAT_EQ(barrier->Hp(), hp - swarm->Model()->Damage());
        bool atAPoint = false;
        for (const auto& p : points) atAPoint = atAPoint || (drone->transform()->position() - p).magnitude() < 0.5f;
        EXPECT_TRUE(atAPoint);
        previous = drone;
        // Gives the swarm a frame to send out the next drone before the loop asks for the attacker
        // again.
        Frames(1);
    }
}

// Cancelling does not carry the drone on to its target or back to its start. The task ends, and
// the attack flag and animation clear, by the next frame.
TEST_F(SwarmTest, ACancelledFlightStopsWhereItIs) {
    auto swarm = Swarm();
    auto drone = swarm->RemainingLivingDrones().front();
    const Vector3 start = drone->transform()->position();
    auto cts = std::make_shared<Engine::CancellationTokenSource>();
    auto flight = drone->Attack(cts->Token(), start + Vector3(0, 0, 10), 1);
    Frames(3);
    EXPECT_TRUE(drone->IsAttacking());
    cts->Cancel();
    const Vector3 where = drone->transform()->position();
    EXPECT_GT((where - start).magnitude(), 1.0f);
    Frames(1);
    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_FALSE(drone->IsAttacking());
    EXPECT_FALSE(drone->animation->GetBool("Attack"));
    ExpectNear(drone->transform()->position(), where);
}

TEST_F(SwarmTest, ASineWaveDroneFollowsItsAdvancedPhasesShapedByTheAlertCurve) {
    Ground();
    auto core = SceneObject::Create("Core")->transform();
    core->SetPosition(Vector3(1, 2, 3));
    auto drone = SceneObject::Create("Drone")->AddComponent<SwarmDrone>();
    drone->swarmingType = SwarmType::SinWave;
    drone->AlertAnimationPunchCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    drone->Setup(15, 2, core, random);
    ExpectNear(drone->transform()->position(), core->position());
    // Reads the phases when it is called, so it has to be called after the frame under test. Y
    // uses the cosine, X and Z the sine.
    const auto offset = [&](float scale) {
        return core->position() + Vector3(std::sin(drone->SinXRate()) * 15, std::cos(drone->SinYRate()) * 15,
                                          std::sin(drone->SinZRate()) * 15) *
                                      scale;
    };
    const float x = drone->SinXRate(), y = drone->SinYRate(), z = drone->SinZRate();
    Frames(1, 0.5f);
    // The remainder by 2π makes the check hold whether or not the phase was wrapped. Over 0.5 s
    // the phases advance by 1, 0.25 and 0.6, so by 2, 0.5 and 1.2 a second.
    EXPECT_NEAR(std::remainder(drone->SinXRate() - x - 1, 6.2831855f), 0, 1e-4f);
    EXPECT_NEAR(std::remainder(drone->SinYRate() - y - 0.25f, 6.2831855f), 0, 1e-4f);
    EXPECT_NEAR(std::remainder(drone->SinZRate() - z - 0.6f, 6.2831855f), 0, 1e-4f);
    ExpectNear(drone->transform()->position(), offset(1));

    drone->SetAlertAnim();
    Frames(1, 0.5f); // a quarter of the 2 s alert
    // With the straight curve from 0 to 1 the scale equals the share of the alert that has passed:
    // 0.5 of 2 s gives 0.25, and 1.5 s gives 0.75 below.
    ExpectNear(drone->transform()->position(), offset(0.25f));
    Frames(2, 0.5f);
    ExpectNear(drone->transform()->position(), offset(0.75f));
    Frames(2, 0.5f); // past the alert
    ExpectNear(drone->transform()->position(), offset(1));
}

// The distance is squared but the range is not: at 5 units, 25 is compared with 15.
TEST_F(SwarmTest, ASteeringDroneTurnsByTheSquaredDistanceAgainstItsRange) {
    Ground();
    auto core = SceneObject::Create("Core")->transform();
    auto drone = SceneObject::Create("Drone")->AddComponent<SwarmDrone>();
    drone->swarmingType = SwarmType::Steering;
    drone->Setup(15, 0, core, random);
    drone->transform()->SetPositionAndRotation(Vector3(5, 0, 0), Engine::Quaternion::identity());
    for (int i = 0; i < 3; ++i) {
        const auto before = drone->transform()->rotation();
        Frames(1, 0.1f);
        // |25 - 15| ÷ 1 × 1 × 0.1 s: one degree, the core being far off the drone's heading.
        EXPECT_NEAR(Engine::Quaternion::Angle(before, drone->transform()->rotation()), 1.0f, 1e-2f);
    }
}

TEST_F(SwarmTest, DeathGroundsTheSwarmAndFadesItsParticles) {
    auto swarm = Swarm();
    swarm->ToggleAttack(true);
    Frames(2);
    auto flying = swarm->CurrentlyAttackingDrone();
    ASSERT_TRUE(flying && flying->IsAttacking());
    swarm->Model()->TakeDamage(1000);
    for (const auto& drone : swarm->TotalInitialDrones()) EXPECT_TRUE(drone->IsDead());
    EXPECT_FALSE(swarm->swarmCore->activeSelf());
    Frames(1);
    EXPECT_FALSE(flying->IsAttacking());
    // Release brings the alpha back to 0.8, so 0.4 here is half the fade. That fits a straight
    // fade over 3 s, which the next 16 frames run past.
    Frames(14, 0.1f); // 1.5 s since the fade began
    for (const auto& r : renderers) EXPECT_NEAR(r->material()->color().a, 0.4f, 0.02f);
    Frames(16, 0.1f);
    for (const auto& r : renderers) {
        EXPECT_NEAR(r->material()->color().a, 0.0f, 1e-4f);
        EXPECT_NEAR(r->material()->color().g, 0.4f, 1e-4f);
    }

    // A copy, because release empties the swarm's own list.
    const auto all = swarm->TotalInitialDrones();
    swarm->OnPoolRelease();
    EXPECT_TRUE(swarm->TotalInitialDrones().empty());
    for (const auto& drone : all) {
        EXPECT_FALSE(drone->sceneObject()->activeSelf());
        EXPECT_FALSE(drone->animation->GetBool("Dead"));
    }
    for (const auto& r : renderers) EXPECT_NEAR(r->material()->color().a, 0.8f, 1e-4f);
    swarm->OnPoolRelease(); // a second release does nothing
}

TEST_F(SwarmTest, HitsOnASwarmLeaveNoBlood) {
    configureSettings = [](Project::Settings::MinigameSettings& s) {
        s.preyBloodVfx = {SceneObject::Create("Gush")};
        s.preyBloodSplatVfx = {SceneObject::Create("Splat")};
    };
    auto swarm = Swarm();
    // The control case: an ordinary prey with the same settings does add pool entries, so the
    // unchanged count for the swarm is not down to missing effects.
    auto plain = SetUpPrey();
    const auto before = pool->BookkeepingEntries();
    swarm->OnHit(swarm->Position(), Vector3(0, 0, 1), {}, 0);
    EXPECT_EQ(pool->BookkeepingEntries(), before);
    plain->OnHit(plain->Position(), Vector3(0, 0, 1), {}, 0);
    EXPECT_GT(pool->BookkeepingEntries(), before);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
