/*
 * Runs rigid bodies through fixed steps of 0.02 s and checks how they fall, take forces, hit
 * colliders and follow joints. Ball makes a moving body and StaticBox a collider without a
 * rigidbody, each with a CollisionRecorder that keeps the collisions its object was told about.
 * Tests place objects, set velocities, advance with Frames and then read positions and recorded
 * collisions. Speeds are mostly high enough to cross a target within one step, so the stopping
 * places depend on sweeping the movement rather than checking its end.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace {

class PhysicsBodyTest : public Testing::EngineTest {};

// A tolerance of 0 is allowed and asks for exact equality, as the velocities of kinematic and
// jointed bodies do.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Records the collisions its object hears of; optionally turns its object's collider off, as a bullet
// does after its first impact.
class CollisionRecorder : public Behaviour, public ICollisionEnterHandler {
public:
    void OnCollisionEnter(const Collision& collision) override {
        // The collision is copied, so the tests can examine it after the step that reported it has
        // ended.
        collisions.push_back(collision);
        // This switches the collider off while the collision is still being handled, so the
        // physics step has to cope with colliders that drop out during its callbacks.
        if (disableColliderOnHit) GetComponent<Collider>()->SetEnabled(false);
    }
    std::vector<Collision> collisions;
    bool disableColliderOnHit = false;
    ENGINE_DERIVED_FIELDS(CollisionRecorder, Behaviour)
};

struct Body {
    Ref<Rigidbody> body;
    Ref<CollisionRecorder> recorder;
};

Body Ball(const Vector3& position, float radius, const char* layer = "Default") {
    auto object = SceneObject::Create("ball");
    object->SetLayer(LayerMask::NameToLayer(layer));
    // The position is set before the collider and body are added, so both start out at it. The
    // braces below evaluate left to right, which adds the body before the recorder.
    object->transform()->SetPosition(position);
    object->AddComponent<SphereCollider>()->SetRadius(radius);
    return {object->AddComponent<Rigidbody>(), object->AddComponent<CollisionRecorder>()};
}

Ref<CollisionRecorder> StaticBox(const Vector3& position, const Vector3& size, const char* layer = "Default") {
    auto object = SceneObject::Create("box");
    object->SetLayer(LayerMask::NameToLayer(layer));
    object->transform()->SetPosition(position);
    object->AddComponent<BoxCollider>()->SetSize(size);
    // With no rigidbody the box never moves, but its recorder still hears of bodies that hit it.
    return object->AddComponent<CollisionRecorder>();
}

TEST_F(PhysicsBodyTest, AFallingBodyFollowsSemiImplicitEuler) {
    auto ball = Ball({0, 10, 0}, 0.1f);
    for (int n = 1; n <= 50; ++n) {
        Frames(1, 0.02f);
        // Velocity is updated before position, so after n steps the fall is g * dt * dt * n(n + 1)
        // / 2: 0.0039 after one step, 5.003 after fifty. Updating position first would leave the
        // body at 10 after the first step.
        float expected = 10 - 9.81f * 0.02f * 0.02f * static_cast<float>(n * (n + 1)) / 2;
        ASSERT_NEAR(ball.body->position().y, expected, 1e-4f) << "after " << n << " steps";
        ASSERT_NEAR(ball.body->transform()->position().y, expected, 1e-4f) << "transform after " << n;
    }
    EXPECT_NEAR(ball.body->velocity().y, -9.81f * 0.02f * 50, 1e-3f);
}

TEST_F(PhysicsBodyTest, FixedStepsPerFrameFollowScaledTime) {
    int steps = 0;
    float deltaInside = 0;
    // The hook captures locals by reference, so it has to be removed before the test returns. It
    // survives the resets between cases, as the counts after them show.
    int hook = Application::AddFrameHook(FramePhase::FixedUpdate, 0, [&] {
        ++steps;
        deltaInside = Time::deltaTime();
    });
    struct Case {
        float timeScale;
        int frames;
        float dt;
        int steps;
    };
    // Sixty frames of 1/60 s make one second and 50 steps; at a scale of 0.2 they make 10, and at
    // 0 none. A single frame of a whole second runs 16 steps, 0.32 s, so the time one long frame
    // can add is capped.
    const Case cases[] = {{1, 60, 1.0f / 60, 50}, {0, 60, 1.0f / 60, 0}, {0.2f, 60, 1.0f / 60, 10}, {1, 1, 1.0f, 16}};
    for (const Case& c : cases) {
        Application::ResetForTests();
        Time::SetTimeScale(c.timeScale);
        steps = 0;
        Frames(c.frames, c.dt);
        EXPECT_EQ(steps, c.steps) << "time scale " << c.timeScale << ", dt " << c.dt;
    }
    // The last case had frames of 1 s, yet inside a fixed step deltaTime reads the fixed step.
    EXPECT_FLOAT_EQ(deltaInside, 0.02f);
    Application::RemoveFrameHook(hook);
    EXPECT_THROW(Time::SetFixedDeltaTime(0), ArgumentOutOfRangeException);
}

TEST_F(PhysicsBodyTest, ImpulsesForcesKinematicAndPose) {
    auto ball = Ball({0, 10, 0}, 0.1f);
    ball.body->SetMass(2);
    ball.body->SetUseGravity(false);
    ball.body->AddForce({0, 0, 3}, ForceMode::Impulse);
    // An impulse acts at once, before any step: 3 over a mass of 2 adds 1.5.
    ExpectNear(ball.body->velocity(), {0, 0, 1.5f}, 1e-6f, "impulse");
    ball.body->AddForceAtPosition({0, 0, 100}, {5, 5, 5}); // a force over one step of 0.02 s
    Frames(1, 0.02f);
    // The force of 100 acts for 0.02 s on a mass of 2 and adds 1.0 to the 1.5 already there.
    ExpectNear(ball.body->velocity(), {0, 0, 2.5f}, 1e-5f, "force");
    EXPECT_THROW(ball.body->SetMass(0), ArgumentOutOfRangeException);

    auto held = Ball({0, 10, 0}, 0.1f);
    held.body->SetIsKinematic(true);
    Frames(5, 0.02f);
    EXPECT_FLOAT_EQ(held.body->position().y, 10);
    ExpectNear(held.body->velocity(), {}, 0, "kinematic velocity");
    held.body->SetIsKinematic(false);
    Frames(1, 0.02f);
    // Exactly one step of fall from rest: the five kinematic steps must not have built up any
    // speed from gravity.
    EXPECT_NEAR(held.body->position().y, 10 - 9.81f * 0.02f * 0.02f, 1e-5f);

    // Pose changes pass between body and transform in both directions at once, with no frame in
    // between.
    held.body->SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(held.body->transform()->forward(), {1, 0, 0}, 1e-5f, "rotation moves the transform");
    held.body->SetPosition({1, 2, 3});
    ExpectNear(held.body->transform()->position(), {1, 2, 3}, 1e-6f, "position moves the transform");
    held.body->transform()->SetPosition({4, 5, 6});
    ExpectNear(held.body->position(), {4, 5, 6}, 1e-6f, "moving the transform moves the body");
}

TEST_F(PhysicsBodyTest, ABodyIgnoresItsParentsMotion) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child", parent->transform());
    auto body = child->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    Frames(1, 0.02f);
    parent->transform()->SetPosition({5, 0, 0});
    Frames(1, 0.02f);
    // The parent moved by 5, which would carry an ordinary child along. A child with a rigidbody
    // keeps its world position instead.
    ExpectNear(child->transform()->position(), {0, 0, 0}, 1e-6f, "world pose kept");
}

TEST_F(PhysicsBodyTest, CollidersCarriedByAParentAreWhereItPutThemForEveryQuery) {
    // The parent moves twice between reads, so the children's shapes are placed only when read.
    auto parent = SceneObject::Create("parent");
    auto wall = SceneObject::Create("wall", parent->transform());
    wall->transform()->SetLocalPosition({0, 0, 2});
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 0.1f});
    auto post = SceneObject::Create("post", parent->transform());
    post->transform()->SetLocalPosition({10, 0, 0});
    post->AddComponent<CapsuleCollider>()->SetRadius(0.5f);
    auto ball = Ball({0, 0, 0}, 0.1f);
    ball.body->SetUseGravity(false);
    Frames(1, 0.02f);
    parent->transform()->SetPosition({0, 0, 3});
    Frames(1, 0.02f);
    parent->transform()->SetPosition({0, 0, 5});
    std::array<Ref<Collider>, 4> results;
    // The post stands at x 10 in its parent's space, so it is now at z 5. At the earlier z 3 its
    // surface is 1.5 away, beyond the radius of 0.6, so a hit there would mean an outdated shape.
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 5}, 0.6f, results), 1);
    EXPECT_EQ(results[0].get(), post->GetComponent<Collider>().get());
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 3}, 0.6f, results), 0);
    ball.body->SetVelocity({0, 0, 400}); // 8 units in the next step, through the wall now at z 7
    Frames(1, 0.02f);
    // The wall's near face is at 6.95, and the ball's centre stops its own radius short of that,
    // at 6.85.
    ExpectNear(ball.body->position(), {0, 0, 7 - 0.05f - 0.1f}, 1e-4f, "stopped at the carried wall");
    ASSERT_EQ(ball.recorder->collisions.size(), 1u);
    EXPECT_EQ(ball.recorder->collisions[0].collider().get(), wall->GetComponent<Collider>().get());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {0, 0, 1}, hit));
    // The post's axis is 5 away and its radius is 0.5.
    EXPECT_NEAR(hit.distance(), 4.5f, 1e-5f);
}

TEST_F(PhysicsBodyTest, OneRigidbodyPerObject) {
    auto object = SceneObject::Create("o");
    object->AddComponent<Rigidbody>();
    EXPECT_THROW(object->AddComponent<Rigidbody>(), InvalidOperationException);
    // The refused second body must not stay behind on the object.
    EXPECT_EQ(object->GetComponents<Rigidbody>().size(), 1u);
}

// A bullet of radius 0.05 at 300 units/s (6 units a step) aimed at two capsules 0.5 apart.
class BulletTest : public PhysicsBodyTest {
protected:
    void SetUp() override {
        PhysicsBodyTest::SetUp();
        bullet = Ball({0, 0, 0}, 0.05f, "Weapon");
        bullet.body->SetUseGravity(false);
        // The capsules' front sides are at z 2.8 and 3.3. The first step reaches z 6, so both lie
        // in its way and the sweep has to pick the nearer one.
        bullet.body->SetVelocity({0, 0, 300});
        near = Capsule({0, 0, 3});
        far = Capsule({0, 0, 3.5f});
    }
    // The capsule has no rigidbody, which is why the bullet's collision reports a null one.
    static Ref<CollisionRecorder> Capsule(const Vector3& position) {
        auto object = SceneObject::Create("capsule");
        object->SetLayer(LayerMask::NameToLayer("Prey"));
        object->transform()->SetPosition(position);
        object->AddComponent<CapsuleCollider>()->SetRadius(0.2f);
        return object->AddComponent<CollisionRecorder>();
    }
    Body bullet;
    Ref<CollisionRecorder> near, far;
};

TEST_F(BulletTest, ReportsExactlyOneCollisionOnTheNearerCapsule) {
    // The collider goes off at the first impact. The bullet must still stop there, and the
    // remaining frames must bring no second report.
    bullet.recorder->disableColliderOnHit = true;
    Frames(10, 0.02f);
    ASSERT_EQ(bullet.recorder->collisions.size(), 1u);
    const Collision& hit = bullet.recorder->collisions[0];
    auto capsule = near->GetComponent<CapsuleCollider>();
    EXPECT_EQ(hit.collider(), capsule);
    EXPECT_EQ(hit.sceneObject(), near->sceneObject());
    EXPECT_TRUE(hit.rigidbody() == nullptr);
    // Relative velocity is the other side's minus one's own: 0 - 300 for the bullet, and 300 - 0
    // for the capsule below.
    ExpectNear(hit.relativeVelocity(), {0, 0, -300}, 1e-3f, "relative velocity");
    ASSERT_EQ(hit.contactCount(), 1);
    ContactPoint contact = hit.GetContact(0);
    const detail::PhysicsShape& shape = capsule->worldShape();
    // The distance from the contact point to the capsule's axis equals its radius, so the point
    // lies on the surface rather than at the bullet's centre.
    float surface = (contact.point - detail::ClosestOnSegment(shape.a, shape.b, contact.point)).magnitude();
    EXPECT_NEAR(surface, 0.2f, 1e-4f);
    // The normal points from the other collider towards the receiver, so each side sees the
    // opposite sign.
    ExpectNear(contact.normal, {0, 0, -1}, 1e-4f, "normal");
    EXPECT_EQ(contact.thisCollider, bullet.body->GetComponent<Collider>());
    EXPECT_EQ(contact.otherCollider, capsule);
    EXPECT_THROW(hit.GetContact(1), ArgumentOutOfRangeException);

    ASSERT_EQ(near->collisions.size(), 1u);
    const Collision& prey = near->collisions[0];
    EXPECT_EQ(prey.collider(), bullet.body->GetComponent<Collider>());
    EXPECT_EQ(prey.rigidbody(), bullet.body);
    ExpectNear(prey.relativeVelocity(), {0, 0, 300}, 1e-3f, "prey relative velocity");
    ExpectNear(prey.GetContact(0).normal, {0, 0, 1}, 1e-4f, "prey normal");
    EXPECT_TRUE(far->collisions.empty());

    ExpectNear(bullet.body->velocity(), {}, 1e-4f, "stopped");
    // The capsule's radius and the bullet's are taken off its axis position: 3 - 0.2 - 0.05 =
    // 2.75.
    EXPECT_NEAR(bullet.body->position().z, 3 - 0.2f - 0.05f, 1e-4f);
}

TEST_F(BulletTest, AStillTouchingPairIsNotReportedAgain) {
    // The collider stays on in this test, so the bullet goes on touching the capsule after the
    // impact.
    Frames(10, 0.02f);
    EXPECT_EQ(bullet.recorder->collisions.size(), 1u);
    // Pushed again into the capsule it rests against: still the same contact.
    bullet.body->SetVelocity({0, 0, 300});
    Frames(3, 0.02f);
    EXPECT_EQ(bullet.recorder->collisions.size(), 1u);
    // Moved away and shot again: a new contact.
    bullet.body->SetPosition({0, 0, 0});
    bullet.body->SetVelocity({0, 0, 300});
    Frames(3, 0.02f);
    EXPECT_EQ(bullet.recorder->collisions.size(), 2u);
}

TEST_F(PhysicsBodyTest, WallsAreNotTunnelledAndTheMatrixLetsLayersPass) {
    auto bullet = Ball({0, 0, 0}, 0.05f, "Weapon");
    bullet.body->SetUseGravity(false);
    bullet.body->SetVelocity({0, 0, 300});
    auto wall = StaticBox({0, 0, 5}, {10, 10, 0.1f}, "Environment");
    Frames(5, 0.02f);
    // The wall's near face is at 4.95, and the bullet rests its radius short of it. One step would
    // otherwise carry it to z 6, clear through the wall.
    EXPECT_NEAR(bullet.body->position().z, 5 - 0.05f - 0.05f, 1e-4f);
    EXPECT_EQ(bullet.recorder->collisions.size(), 1u);
    EXPECT_EQ(wall->collisions.size(), 1u);

    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Weapon"), LayerMask::NameToLayer("Environment"));
    // Asked with the layers swapped, since ignoring a pair holds both ways round.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Environment"), LayerMask::NameToLayer("Weapon")));
    // Set at x 1 to stay clear of the bullet resting on the wall, yet still in front of the wall,
    // which spans x -5 to 5.
    auto ghost = Ball({1, 0, 0}, 0.05f, "Weapon");
    ghost.body->SetUseGravity(false);
    ghost.body->SetVelocity({0, 0, 300});
    Frames(2, 0.02f);
    // Two steps carry it 12 units, well beyond the wall.
    EXPECT_GT(ghost.body->position().z, 6);
    EXPECT_TRUE(ghost.recorder->collisions.empty());
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), ArgumentOutOfRangeException);
}

TEST_F(PhysicsBodyTest, ABodyRestingOnABoxIsReportedOnce) {
    auto ball = Ball({0, 2, 0}, 0.5f);
    auto floor = StaticBox({0, -0.5f, 0}, {10, 1, 10});
    // The ball falls 1.5 units in a little over half a second and then lies on the box for the
    // rest of the 2 s. Gravity presses it down at each step, yet the contact counts as one.
    Frames(100, 0.02f);
    EXPECT_NEAR(ball.body->position().y, 0.5f, 1e-3f);
    EXPECT_NEAR(ball.body->velocity().y, 0, 1e-4f);
    EXPECT_EQ(ball.recorder->collisions.size(), 1u);
    EXPECT_EQ(floor->collisions.size(), 1u);
}

TEST_F(PhysicsBodyTest, TriggersAndOtherMovingBodiesDoNotStopABody) {
    auto ball = Ball({0, 0, 0}, 0.1f);
    ball.body->SetUseGravity(false);
    ball.body->SetVelocity({0, 0, 50});
    auto trigger = SceneObject::Create("trigger");
    trigger->transform()->SetPosition({0, 0, 1});
    trigger->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto other = Ball({0, 0, 2}, 0.5f);
    other.body->SetUseGravity(false);
    Frames(5, 0.02f);
    // The ball moves 1 unit a step and ends at z 5, as if nothing were there, having passed the
    // trigger at z 1 and the other body at z 2.
    EXPECT_NEAR(ball.body->position().z, 5, 1e-4f);
    EXPECT_TRUE(ball.recorder->collisions.empty());
}

TEST_F(PhysicsBodyTest, AFixedJointKeepsTheRelativePoseUntilItsBodyIsDestroyed) {
    auto prey = SceneObject::Create("prey");
    prey->AddComponent<CapsuleCollider>();
    auto preyBody = prey->AddComponent<Rigidbody>();
    preyBody->SetIsKinematic(true);
    auto bullet = Ball({0, 0, -1}, 0.05f);
    auto joint = bullet.body->sceneObject()->AddComponent<FixedJoint>();
    EXPECT_THROW(joint->SetConnectedBody(bullet.body), ArgumentException);
    // Connecting fixes the offset between the two bodies as it is now, here (0, 0, -1) as seen
    // from the prey. The bullet still has gravity on, so the joint also has to hold it up.
    joint->SetConnectedBody(preyBody);
    for (int i = 1; i <= 5; ++i) {
        prey->transform()->SetPosition({static_cast<float>(i), 0, 0});
        Frames(1, 0.02f);
        ExpectNear(bullet.body->position(), {static_cast<float>(i), 0, -1}, 1e-5f, "follows");
        // The bullet is moved a whole unit a step with the prey, yet its velocity stays exactly 0:
        // the joint places it rather than pushing it.
        ExpectNear(bullet.body->velocity(), {}, 0, "at rest");
    }
    prey->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Frames(1, 0.02f);
    // The prey stands at x 5, and a quarter turn about y takes the offset (0, 0, -1) to (-1, 0,
    // 0), which puts the bullet at x 4.
    ExpectNear(bullet.body->position(), {4, 0, 0}, 1e-5f, "turns with the body");

    Object::DestroyImmediate(prey);
    Frames(2, 0.02f);
    // With the connected body gone the joint holds nothing, and gravity takes the bullet down
    // again.
    EXPECT_LT(bullet.body->position().y, -1e-4f);
}

} // namespace
