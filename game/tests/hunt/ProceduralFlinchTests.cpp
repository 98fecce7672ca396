/*
 * Fires hits of chosen height, direction and force at a flinch component and checks the rig
 * weights, the rotations of the two twist targets, the recorded hit time and the end event.
 * Rotations and modifiers can be read straight after a hit, while weights and the end event need
 * the clock to move first. A test that hits more than once stops or resets the flinch in between,
 * unless it wants the later hit ignored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/app/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "game/hunt/ProceduralFlinch.h"

using namespace Engine;
using Tarsk::ProceduralFlinch;

namespace {

// An infinite force takes the stagger share to its cap of 1 with the threshold of 10 set up here.
constexpr float Infinity = std::numeric_limits<float>::infinity();

// A prey at the origin facing +z, its local scale y 2, with a capsule (centre (0, 1, 0) local, so y 2 in
// the world; height 2, so 4 scaled), a twist chain from a spine bone to a head bone, two rigs, and a
// flinch set up with minForceForFullFlinch 10. Scaled time runs at half speed.
class ProceduralFlinchTest : public Testing::EngineTest {
protected:
    // The prey stays inactive while its components and fields are filled in, so activation finds
    // them complete. Setup comes after the curve and the rigs because it samples the one and
    // zeroes the others.
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetTimeScale(0.5f);
        prey = SceneObject::Create("prey");
        prey->transform()->SetLocalScale({1, 2, 1});
        prey->SetActive(false);
        capsule = prey->AddComponent<CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        capsule->SetHeight(2);
        auto chainObject = SceneObject::Create("chain", prey->transform());
        chain = chainObject->AddComponent<TwistChainConstraint>();
        chain->data.root = SceneObject::Create("spine", prey->transform())->transform();
        chain->data.tip = SceneObject::Create("head", prey->transform())->transform();
        chain->data.rootTarget = SceneObject::Create("spineTarget", prey->transform())->transform();
        chain->data.tipTarget = SceneObject::Create("neckTarget", prey->transform())->transform();
        flinch = prey->AddComponent<ProceduralFlinch>();
        flinch->hitDuration = 1;
        flinch->maxSpineTwistAngle = 30;
        flinch->effectorWeightCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
        for (const char* name : {"rigA", "rigB"})
            flinch->rigs.push_back(SceneObject::Create(name, prey->transform())->AddComponent<Rig>());
        flinch->capsuleCollider = capsule;
        flinch->chainConstraint = chain;
        flinch->FlinchEnded.Add([this] { ++ended; });
        prey->SetActive(true);
        flinch->Setup(10);
        Frames(150); // past the first hitDuration of the clock
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }

    // Frames until scaled time has moved on by `seconds`.
    static void Advance(float seconds) {
        // Whole steps are taken, so the clock can overshoot by part of one. A time scale of 0
        // would keep the loop from ending.
        float until = Time::time() + seconds;
        while (Time::time() < until) Application::Step(1.0f / 100);
    }
    float Weight(int rig = 0) const { return flinch->rigs[rig]->weight(); }
    // The curve where the flinch stands now, as the rigs should show it before the scaling.
    float CurveNow() const {
        // Counts from LastHitTime, which a hit can set back, so this also follows a flinch that
        // begins partway along the curve. hitDuration must not be 0 here.
        return flinch->effectorWeightCurve.Evaluate((Time::time() - flinch->LastHitTime()) / flinch->hitDuration);
    }
    // A shot travelling along -z into the prey's front at that height.
    void ShootFront(float y, float force) { flinch->OnHit(Vector3(0, 0, -1), Vector3(0, y, 0.5f), force); }

    Ref<SceneObject> prey;
    Ref<CapsuleCollider> capsule;
    Ref<TwistChainConstraint> chain;
    Ref<ProceduralFlinch> flinch;
    // Counts raises of the event, not flinches: one flinch of the prey adds 2, one for each rig.
    int ended = 0;
};

TEST_F(ProceduralFlinchTest, SetupTakesTheTargetsZeroesTheRigsAndSamplesTheCurve) {
    EXPECT_EQ(Weight(0), 0);
    EXPECT_EQ(Weight(1), 0);
    const auto& samples = flinch->QuantizedAnimationCurve();
    EXPECT_EQ(samples[0], flinch->effectorWeightCurve.Evaluate(0));
    EXPECT_EQ(samples[50], flinch->effectorWeightCurve.Evaluate(0.5f));
    EXPECT_EQ(samples[99], flinch->effectorWeightCurve.Evaluate(0.99f));
}

// Each row puts a zero where a ratio would divide by it: force by threshold, height offset by half
// the capsule height, elapsed time by duration. Taken plainly, 0/0 is NaN and 5/0 infinite; both
// modifiers are expected to be 1 instead.
TEST_F(ProceduralFlinchTest, SettingsOfZeroGiveNoNaN) {
    struct Case {
        const char* name;
        float minForce, capsuleHeight, hitDuration;
        float y, force;
        float stagger, location;
    };
    const Case cases[] = {
        {"no least force, no force", 0, 2, 1, 2, 0, 1, 1},
        {"no least force, some force", 0, 2, 1, 2, 5, 1, 1},
        {"no capsule height, hit at the centre", 10, 0, 1, 2, 10, 1, 1},
        {"no capsule height, hit below", 10, 0, 1, 1, 10, 1, 1},
        {"no duration", 10, 2, 0, 2, 10, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        flinch->Setup(c.minForce);
        capsule->SetHeight(c.capsuleHeight);
        flinch->hitDuration = c.hitDuration;
        ended = 0;
        ShootFront(c.y, c.force);
        EXPECT_EQ(flinch->StaggerResistanceFlinchWeightModifier(), c.stagger);
        EXPECT_EQ(flinch->HitLocationFlinchModifier(), c.location);
        EXPECT_FALSE(std::isnan(flinch->LastHitTime()));
        Advance(0.1f);
        EXPECT_FALSE(std::isnan(Weight(0)));
        if (c.hitDuration == 0) {
            EXPECT_EQ(Weight(0), 0);
            EXPECT_EQ(ended, 2) << "a flinch of no duration ends at once";
        }
        // The stop takes effect in the next frame. Without both lines the next row's hit would
        // land in a running flinch and be ignored.
        flinch->StopFlinching();
        Frames(1);
    }
}

TEST_F(ProceduralFlinchTest, ASecondHitWithinAFlinchChangesNothing) {
    ShootFront(3, Infinity);
    Quaternion neck = chain->data.tipTarget->rotation();
    Quaternion spine = chain->data.rootTarget->rotation();
    float started = flinch->LastHitTime();
    Advance(0.1f);

    // On its own this hit would give a stagger share of 1/10 and a location share of 0.5, and
    // would turn about another axis, so the values below can't come from it.
    flinch->OnHit(Vector3(1, 0, 0), Vector3(-0.5f, 1, 0.3f), 1);
    EXPECT_EQ(chain->data.tipTarget->rotation(), neck);
    EXPECT_EQ(chain->data.rootTarget->rotation(), spine);
    EXPECT_EQ(flinch->LastHitTime(), started);
    EXPECT_EQ(flinch->StaggerResistanceFlinchWeightModifier(), 1);
    EXPECT_EQ(flinch->HitLocationFlinchModifier(), 1);
}

// The share is the force ratio times the location modifier: 5/10 = 0.5, then 1 at the centre, 1 -
// (2 - 1)/2 = 0.5 one unit below it and 0 two units below. Above the centre nothing is taken off,
// so y 3.5 gives 0.5 again.
TEST_F(ProceduralFlinchTest, TheWeightScalesWithTheStaggerForceAndWeakensBelowTheCentre) {
    struct Case {
        float y;
        float share;
    };
    // Half of minForceForFullFlinch; the centre is at y 2 and half the scaled height is 2.
    for (Case c : {Case{2, 0.5f}, Case{1, 0.25f}, Case{0, 0}, Case{3.5f, 0.5f}}) {
        SCOPED_TRACE(c.y);
        ShootFront(c.y, 5);
        Advance(0.3f);
        EXPECT_FLOAT_EQ(Weight(0), c.share * CurveNow());
        EXPECT_FLOAT_EQ(Weight(1), c.share * CurveNow());
        flinch->StopFlinching();
        Frames(1);
    }
}

// The neck gets the full maxSpineTwistAngle of 30 degrees and the spine 0.2 * 30 = 6, both
// negative about the right axis for a hit above the centre. The tolerance of 0.01 degrees leaves
// room for rounding.
TEST_F(ProceduralFlinchTest, AHitFromStraightAheadOnlyTwistsAndTheSpineTakesAFifth) {
    ShootFront(3, Infinity); // above the centre: v = +1
    // axis = cross((0, 0, -1), up) = (1, 0, 0); no sideways turn.
    Quaternion neck = chain->data.tipTarget->rotation();
    Quaternion spine = chain->data.rootTarget->rotation();
    EXPECT_LT(Quaternion::Angle(neck, Quaternion::AngleAxis(-30, Vector3::right())), 1e-2f);
    EXPECT_LT(Quaternion::Angle(spine, Quaternion::AngleAxis(-6, Vector3::right())), 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(spine, Quaternion::identity()), 0.2f * Quaternion::Angle(neck, Quaternion::identity()),
                1e-2f);
}

// The tilt has to be set before the hit, as the targets are checked with no frame in between. All
// turns share the right axis and simply add: the neck ends at 20 - 30 = -10 degrees, the spine at
// 20 - 6 = 14.
TEST_F(ProceduralFlinchTest, AHeadTiltedAgainstTheBodyTurnsBothTargetsByTheTilt) {
    chain->data.tip->SetRotation(Quaternion::AngleAxis(20, Vector3::right()));
    ShootFront(3, Infinity);
    Quaternion tilt = Quaternion::AngleAxis(20, Vector3::right());
    EXPECT_LT(Quaternion::Angle(chain->data.tipTarget->rotation(), tilt * Quaternion::AngleAxis(-30, Vector3::right())),
              1e-2f);
    EXPECT_LT(Quaternion::Angle(chain->data.rootTarget->rotation(), tilt * Quaternion::AngleAxis(-6, Vector3::right())),
              1e-2f);
}

TEST_F(ProceduralFlinchTest, TheEndOfAFlinchRaisesFlinchEndedOncePerRig) {
    ShootFront(3, Infinity);
    Advance(0.5f);
    EXPECT_GT(Weight(0), 0);
    EXPECT_EQ(ended, 0);
    Advance(0.6f);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Weight(0), 0);
    EXPECT_EQ(Weight(1), 0);
    EXPECT_FALSE(flinch->IsFlinching());
    Advance(0.5f);
    EXPECT_EQ(ended, 2) << "once per flinch";
}

// A hit looks for the sample that matches the weight of the moment. The curve reads 1 by now, more
// than the largest sample 0.99, so the hit falls back on the last sample and is dated 0.99 of
// hitDuration ago, which leaves 0.01 to run.
TEST_F(ProceduralFlinchTest, AWeightAboveEverySampleRestartsNearTheEnd) {
    flinch->effectorWeightCurve = AnimationCurve::Linear(0, 0, 1, 1); // 1 after the end, above every sample
    flinch->Setup(10);
    ShootFront(3, Infinity);
    const float hitAt = Time::time();
    EXPECT_FLOAT_EQ(flinch->LastHitTime(), hitAt - 0.99f);
    while (ended == 0 && Time::time() < hitAt + 1) Application::Step(1.0f / 1000);
    EXPECT_EQ(ended, 2);
    // A step of 1/1000 moves the clock 0.0005 at half speed, so 0.001 covers the overshoot of the
    // last step.
    EXPECT_LE(Time::time() - hitAt, 0.01f + 0.001f) << "ends within a hundredth of hitDuration";
}

// ForceResetFlinch clears the flinching state but leaves the weight where it was, and the next hit
// picks the curve up from there. As the weight is above 0.3 by then, a start from 0 would fail the
// lower bound.
TEST_F(ProceduralFlinchTest, AfterForceResetFlinchAHitContinuesTheCurveWithoutADrop) {
    ShootFront(3, Infinity);
    Advance(0.3f);
    float before = Weight(0);
    ASSERT_GT(before, 0.3f);
    flinch->ForceResetFlinch();
    EXPECT_FALSE(flinch->IsFlinching());
    ShootFront(3, Infinity);
    EXPECT_TRUE(flinch->IsFlinching());
    Application::Step(1.0f / 1000);
    EXPECT_GE(Weight(0), before);
    EXPECT_LT(Weight(0), before + 0.1f) << "continued, not restarted at the top";
}

TEST_F(ProceduralFlinchTest, StopFlinchingEndsTheFlinchAtTheNextFrame) {
    ShootFront(3, Infinity);
    Advance(0.1f);
    flinch->StopFlinching();
    Application::Step(1.0f / 100);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Weight(0), 0);
}

// The camera stands at height 2 and looks along +z, and (400, 300) is the middle of the 800 by 600
// screen, so the ray runs straight to the capsule's centre. The target has no rigs assigned, hence
// the checks on the component's own state.
TEST_F(ProceduralFlinchTest, TheDebugShotHitsACapsuleUnderTheMouseWithFullForce) {
    Screen::SetResolution(800, 600);
    auto cameraObject = SceneObject::Create("camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 2, -10});
    cameraObject->AddComponent<Camera>();

    auto target = SceneObject::Create("zombie");
    target->SetActive(false);
    target->AddComponent<CapsuleCollider>()->SetCenter({0, 2, 0});
    auto debug = target->AddComponent<ProceduralFlinch>();
    debug->debugZombieShootingWithMouse = true;
    debug->effectorWeightCurve = AnimationCurve::Linear(0, 0, 1, 1);
    target->SetActive(true); // Setup(1) at creation
    Frames(2);
    ASSERT_FALSE(debug->IsFlinching());

    PointerInput::InjectDown(Vector2(400, 300));
    Frames(1);
    EXPECT_TRUE(debug->IsFlinching());
    EXPECT_EQ(debug->StaggerResistanceFlinchWeightModifier(), 1);
    bool drawn = false;
    for (const DebugShape& shape : DebugDraw::Recorded())
        drawn |= shape.color == Color(1, 0, 1, 1) && shape.duration == 1;
    EXPECT_TRUE(drawn) << "the ray is drawn in magenta for a second";
}

} // namespace
