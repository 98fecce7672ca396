// The ballistic weapon and its bullets: flight, the one impact, what solid and explosive bullets
// report, sticking and parking; the bullet's small companions.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/context/Pool.h"
#include "minigame/shooting/BallisticWeaponController.h"
#include "minigame/shooting/BulletEjectionVfx.h"
#include "minigame/shooting/BulletLookAtDirection.h"
#include "minigame/shooting/ExplosiveBullet.h"
#include "minigame/shooting/ParticleRecycler.h"
#include "minigame/shooting/SolidBullet.h"
#include "minigame/tests/support/PreyFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Content::Model::Weapons::PostImpactBehaviourType;
using Content::Model::Weapons::ProjectileType;
using Controllers::BulletController;
using Engine::Vector3;
using Systems::ShootInfo;

// Notes every object the pool hands out from a template that carries it.
class RentalProbe : public Engine::Behaviour, public Utils::IPoolableComponent {
public:
    // Static, so that the copies made from a template all reach the same list. While it is null,
    // nothing is noted.
    static inline std::vector<Engine::Ref<Engine::SceneObject>>* rentals = nullptr;
    // Entries follow the order of renting, and an object rented again is listed again, so an index
    // stands for a rental and not for a distinct object.
    void OnPoolAwake(Utils::Pool&) override {
        if (rentals) rentals->push_back(Engine::Ref<Engine::SceneObject>(sceneObject()));
    }
    ENGINE_DERIVED_FIELDS(RentalProbe, Engine::Behaviour)
};

// A prey that shows the last hit it took.
class ProbePrey : public Controllers::PreyController {
public:
    // The hit values are not public in the base class; these readers let the tests compare them.
    Vector3 HitDirection() const { return lastHitDirection; }
    Vector3 HitPosition() const { return lastHitPosition; }
    ENGINE_DERIVED_FIELDS(ProbePrey, Controllers::PreyController)
};

// Carries a shot from weapon to report: Build sets up the weapon and listens to its shoot event,
// PreyAt places targets, and a test then either lets a bullet fly through Frames or hands it a
// collision with Strike. Build must come before either kind of shot, since it creates the weapon
// and its bullet template.
class BulletTest : public PreyTest {
protected:
    std::shared_ptr<WeaponContentModel> content;
    std::shared_ptr<Model::WeaponModel> model;
    Engine::Ref<Controllers::BallisticWeaponController> weapon;
    std::vector<Engine::Ref<Engine::SceneObject>> rented;
    // One entry per report of the weapon; an absent list is recorded as none.
    std::vector<std::optional<std::vector<ShootInfo>>> reports;

    void SetUp() override {
        PreyTest::SetUp();
        RentalProbe::rentals = &rented;
    }
    void TearDown() override {
        // The list belongs to this fixture, so the static pointer must be cleared before the
        // fixture goes away.
        RentalProbe::rentals = nullptr;
        PreyTest::TearDown();
    }

    // An inactive bullet template of kind T: a body, a small sphere, the look-along component.
    template <class T> Engine::Ref<Engine::SceneObject> BulletTemplate() {
        auto bullet = Engine::SceneObject::Create("Bullet");
        bullet->SetActive(false);
        auto body = bullet->AddComponent<Engine::Rigidbody>();
        bullet->AddComponent<Engine::SphereCollider>()->SetRadius(0.05f);
        bullet->AddComponent<T>()->body = body;
        bullet->AddComponent<BulletLookAtDirection>();
        bullet->AddComponent<RentalProbe>();
        return bullet;
    }

    // A ballistic weapon at the origin: 50 units a second, base damage 100, damage radius 4.
    template <class T = Controllers::SolidBullet>
    void Build(PostImpactBehaviourType after = PostImpactBehaviourType::Destroy, float baseDamage = 100) {
        Ground({0, 0, 0});
        // The weapon gets its own copy of the content, so the values changed below stay with this
        // weapon.
        content = std::make_shared<WeaponContentModel>(*WeaponContent(scoring));
        content->projectileType = ProjectileType::Rocket;
        content->travelSpeed = 50;
        content->baseDamage = baseDamage;
        content->damageRadius = 4;
        content->weakpointDamageModifier = 2;
        content->rateOfFire = 60;
        content->postImpactBehaviour = after;
        model = std::make_shared<Model::WeaponModel>(content);
        model->SetCurrentPhase(1, Systems::MinigamePhase::Rush);
        weapon = Engine::SceneObject::Create("Ballistic")->AddComponent<Controllers::BallisticWeaponController>();
        weapon->bullet = BulletTemplate<T>();
        weapon->Setup(context, model, {});
        weapon->shoot.Add([this](const std::vector<ShootInfo>* infos) {
            // The list is copied, so a report can be read after the event has returned. A null
            // pointer becomes an empty optional, which keeps "no list" apart from a list without
            // hits.
            reports.push_back(infos ? std::optional(*infos) : std::nullopt);
        });
    }

    // A fixture prey standing still at `at` (its hit spheres 1 above it, radius 0.5): a model but no
    // behaviour, so nothing moves it.
    Engine::Ref<ProbePrey> PreyAt(Vector3 at) {
        auto prey = MakePrey<ProbePrey>();
        prey->SetModel(PreyModel());
        prey->transform()->SetPosition(at);
        return prey;
    }
    // Looks at direct children only and returns an empty reference when none has the name.
    static Engine::Ref<Engine::Collider> Part(const Engine::Ref<ProbePrey>& prey, const char* name) {
        for (const auto& child : prey->transform()->children())
            if (child->sceneObject()->name() == name) return child->sceneObject()->GetComponent<Engine::Collider>();
        return {};
    }
    // An index past the end gives an empty reference, so a missing rental fails the caller's
    // assertion and does not read outside the list.
    Engine::Ref<BulletController> Rented(std::size_t i) const {
        return i < rented.size() ? rented[i]->GetComponent<BulletController>() : Engine::Ref<BulletController>();
    }

    // A bullet of the weapon's template striking `collider` at `point` while flying along +x at 10.
    void Strike(const Engine::Ref<Engine::Collider>& collider, Vector3 point, Engine::Ref<Engine::SceneObject> object = {}) {
        // Shooting rents the bullet, which is then the last entry. The collision is passed in by
        // hand, so no frame has to run and the struck point is exact. A failed assertion here ends
        // only this helper, which is why the tests check the reports themselves.
        weapon->Shoot({0, 1, 0}, Engine::Quaternion::identity(), {1, 0, 0});
        auto bullet = Rented(rented.size() - 1);
        ASSERT_TRUE(bullet);
        Engine::Collision collision(collider, collider->attachedRigidbody(),
                                    object ? object : Engine::Ref<Engine::SceneObject>(collider->sceneObject()),
                                    {-10, 0, 0}, {point, {-1, 0, 0}, bullet->BaseCollider(), collider});
        bullet->OnCollisionEnter(collision);
    }
};

TEST_F(BulletTest, ABallisticShotFliesWithGravityAlongTheForwardAndReportsItsOneImpact) {
    Build();
    // The hit sphere's near side is at z 9.5. At 50 units a second the bullet needs about 0.19 s,
    // or 12 frames: three frames must bring no report, and thirty more are plenty.
    auto prey = PreyAt({0, 0, 10});
    auto sound = Engine::Object::Create<RecordingSound>();
    sound->label = "shot";
    sound->log = sounds;
    weapon->sfx = Engine::Object::Create<Architecture::SO::WeaponSFXData>();
    weapon->sfx->shoot = Engine::Ref<Architecture::SO::AudioEvent>(sound);
    weapon->soundSource = weapon->sceneObject()->AddComponent<Engine::AudioSource>();
    int fired = 0;
    weapon->onFire.Add([&] { ++fired; });

    // The shot starts 0.1 above the sphere's centre, which leaves room for the drop on the way.
    weapon->Shoot({0, 1.1f, 0}, Engine::Quaternion::identity(), {0, 0, 1});
    // The shot's own effects come first, before anything is hit.
    EXPECT_EQ(fired, 1);
    ASSERT_EQ(sounds->size(), 1u);
    EXPECT_TRUE(reports.empty());
    auto bullet = Rented(0);
    ASSERT_TRUE(bullet);
    EXPECT_TRUE(bullet->body->useGravity()) << "a rocket weapon's bullets fall too";
    EXPECT_NEAR((bullet->body->velocity() - Vector3(0, 0, 50)).magnitude(), 0, 1e-4);

    Frames(3, 1.0f / 60);
    ASSERT_TRUE(reports.empty());
    // The bullet's forward must follow the bent path, not the direction it was fired in.
    const Vector3 heading = bullet->body->velocity().normalized();
    EXPECT_LT(heading.y, 0) << "gravity bends the path";
    EXPECT_NEAR((bullet->transform()->forward() - heading).magnitude(), 0, 1e-3);

    Frames(30, 1.0f / 60);
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0]);
    ASSERT_EQ(reports[0]->size(), 1u);
    EXPECT_EQ((*reports[0])[0].prey, prey);
    EXPECT_FALSE((*reports[0])[0].hitInfo.hitWeakPoint);
    EXPECT_FLOAT_EQ((*reports[0])[0].damage, 100);
    // Destroy parks the bullet where it struck.
    EXPECT_FALSE(bullet->sceneObject()->activeSelf());
    EXPECT_NEAR(bullet->transform()->position().z, 9.5f, 0.1f);
    // A parked bullet must not report a second time.
    Frames(30, 1.0f / 60);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(BulletTest, AStuckBulletMovesWithThePreyAndFliesFreeWhenRentedAgain) {
    Build(PostImpactBehaviourType::Stick);
    auto prey = PreyAt({0, 0, 10});
    auto hitBody = Part(prey, "HitBody");
    // A kinematic body gives the joint something to hold and moves only when the test moves it, so
    // the impact cannot push the prey.
    auto preyBody = hitBody->sceneObject()->AddComponent<Engine::Rigidbody>();
    preyBody->SetIsKinematic(true);

    weapon->Shoot({0, 1.1f, 0}, Engine::Quaternion::identity(), {0, 0, 1});
    auto bullet = Rented(0);
    Frames(30, 1.0f / 60);
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(bullet->StuckJoint());
    EXPECT_TRUE(bullet->sceneObject()->activeSelf());
    // Taken after the impact and compared after the prey has moved by (3, 0, 2): the bullet has to
    // keep this distance.
    const Vector3 offset = bullet->transform()->position() - prey->transform()->position();

    prey->transform()->SetPosition({3, 0, 12});
    Frames(5, 1.0f / 60);
    EXPECT_NEAR((bullet->transform()->position() - prey->transform()->position() - offset).magnitude(), 0, 1e-3);

    // The hunt's clean-up parks it; the next shot rents it again.
    pool->ReleaseItem(bullet->sceneObject());
    weapon->Shoot({0, 1.1f, -5}, Engine::Quaternion::identity(), {0, 0, -1});
    // The second rental is the same object, so what the first flight left on it, above all the
    // joint, has to be gone.
    ASSERT_EQ(Rented(1), bullet);
    EXPECT_FALSE(bullet->StuckJoint());
    EXPECT_FALSE(bullet->sceneObject()->GetComponent<Engine::FixedJoint>());
    // Six frames are 0.1 s, which at 50 units a second is 5 units from z -5 to -10. A leftover
    // joint would hold the bullet back.
    Frames(6, 1.0f / 60);
    EXPECT_NEAR(bullet->transform()->position().z, -10, 0.2f);
}

TEST_F(BulletTest, ASolidBulletReportsPreyCollidersOnly) {
    // NameToLayer gives -1 for an unknown name. Without this layer, the shield case would not test
    // what it claims.
    ASSERT_NE(Engine::LayerMask::NameToLayer("IgnoreBullets"), -1);
    Build();
    auto prey = PreyAt({5, 0, 0});
    auto weak = Part(prey, "WeakPoint");
    // The weak point needs the prey layer to count as a hit and its tag to count as weak; the body
    // collider shows the same layer without the weak result.
    weak->sceneObject()->SetLayer(Engine::LayerMask::NameToLayer("Prey"));
    weak->sceneObject()->SetTag("WeakPoint");
    auto shield = Engine::SceneObject::Create("Shield");
    // The shield has no collider. It is passed as the collision's object next to a real prey
    // collider, so that case differs from the first one by the object's layer alone.
    shield->SetLayer(Engine::LayerMask::NameToLayer("IgnoreBullets"));

    struct Case {
        const char* name;
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<Engine::SceneObject> object;
        bool hit;
        bool weakPoint;
    };
    const Case cases[] = {
        {"prey body collider", Part(prey, "HitBody"), {}, true, false},
        {"weak point on the prey layer", weak, {}, true, true},
        {"prey collider of an object on IgnoreBullets", Part(prey, "HitBody"), shield, false, false},
        {"capsule on the default layer", prey->collider, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each strike adds one report, so the list is emptied to let every case expect exactly
        // one.
        reports.clear();
        Strike(c.collider, c.collider->bounds().center(), c.object);
        ASSERT_EQ(reports.size(), 1u);
        if (!c.hit) {
            // A miss is still reported, once and with an absent list.
            EXPECT_FALSE(reports[0]);
            continue;
        }
        ASSERT_TRUE(reports[0]);
        ASSERT_EQ(reports[0]->size(), 1u);
        EXPECT_EQ((*reports[0])[0].prey, prey);
        EXPECT_EQ((*reports[0])[0].hitInfo.hitWeakPoint, c.weakPoint);
        // The prey gets the flight direction at length 1, although the bullet flew at 10.
        EXPECT_NEAR((prey->HitDirection() - Vector3(1, 0, 0)).magnitude(), 0, 1e-6);
    }
}

TEST_F(BulletTest, AnExplosionFallsOffToTheRadiusAndHitsEachPreyOnce) {
    Build<Controllers::ExplosiveBullet>();
    const Vector3 epicentre(0, 1, 0);
    // This prey's hit sphere, centred 0.4 from the epicentre with radius 0.5, contains the
    // epicentre. It is struck directly and also lies in the blast, yet may appear only once.
    auto direct = PreyAt({0, 0, -0.4f});
    auto near = PreyAt({1.5f, 0, 0});  // blast sphere's closest point 1 from the epicentre
    auto edge = PreyAt({-4.5f, 0, 0}); // exactly at the radius
    PreyAt({0, 0, 6});                 // out of reach
    Strike(Part(direct, "HitBody"), epicentre);

    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0]);
    const auto& hits = *reports[0];
    // The prey at z 6 is still 5.5 away at its nearest point, beyond the radius of 4, so three
    // hits remain, with the direct one first.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].prey, direct);
    EXPECT_FLOAT_EQ(hits[0].damage, 100) << "the direct hit wins over the prey's own blast sphere";
    EXPECT_EQ(hits[1].prey, near);
    // Damage falls in a straight line from the nearest point: at distance 1 of radius 4, 100 × (1
    // - 1/4) is 75.
    EXPECT_NEAR(hits[1].damage, 75, 1e-3);
    const Vector3 away = (near->Center() - epicentre).normalized();
    EXPECT_NEAR((near->HitDirection() - away * 1.5f).magnitude(), 0, 1e-4);
    // The hit position is the nearest point of the sphere: centre x 1.5 less the radius 0.5.
    EXPECT_NEAR((near->HitPosition() - Vector3(1, 1, 0)).magnitude(), 0, 1e-4);
    EXPECT_EQ(hits[2].prey, edge);
    // At the radius itself the share left is zero. The prey is still listed as a hit, but with no
    // damage and no push.
    EXPECT_FLOAT_EQ(hits[2].damage, 0);
    EXPECT_EQ(edge->HitDirection(), Vector3(0, 0, 0));
    for (const auto& hit : hits) EXPECT_TRUE(hit.success);
}

TEST_F(BulletTest, AnExplosionSeesTheFirstTwentyCollidersAndAZeroDamageWeaponPushesWithNoForce) {
    Build<Controllers::ExplosiveBullet>(PostImpactBehaviourType::Destroy, 0);
    std::vector<Engine::Ref<ProbePrey>> field;
    // A 5 by 5 grid around the epicentre: i = 7 stands at x 0, z -1. The corners are about 2.83
    // away, or 2.33 to the sphere's surface, so all 25 are within the radius and only the collider
    // limit can leave some out.
    for (int i = 0; i < 25; ++i) field.push_back(PreyAt({static_cast<float>(i % 5) - 2, 0, static_cast<float>(i / 5) - 2}));
    // The bullet strikes something that is no prey, so every hit in the report comes from the
    // blast.
    auto ground = Engine::SceneObject::Create("Ground")->AddComponent<Engine::SphereCollider>();
    Strike(ground, {0, 1, 0});
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0]);
    ASSERT_EQ(reports[0]->size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // The hits follow the order in which the prey were created, so the last five are the ones
        // missing.
        EXPECT_EQ((*reports[0])[static_cast<std::size_t>(i)].prey, field[static_cast<std::size_t>(i)]);
        EXPECT_EQ((*reports[0])[static_cast<std::size_t>(i)].damage, 0);
        const Vector3 push = field[static_cast<std::size_t>(i)]->HitDirection();
        // An exact comparison also fails on NaN, so it shows that zero damage leads to a real zero
        // vector.
        EXPECT_EQ(push, Vector3(0, 0, 0)) << i;
    }
}

TEST_F(BulletTest, TheExplosionEffectIsParkedAfterItsDuration) {
    Build<Controllers::ExplosiveBullet>();
    auto blast = Engine::SceneObject::Create("Blast");
    blast->SetActive(false);
    blast->AddComponent<RentalProbe>();
    // Set on the template before the strike, so the bullet rented from it carries the effect. The
    // probe on the blast makes its rental show up after the bullet's.
    weapon->bullet->GetComponent<Controllers::ExplosiveBullet>()->vfx = blast;
    auto ground = Engine::SceneObject::Create("Ground")->AddComponent<Engine::SphereCollider>();
    Strike(ground, {2, 0, 3});
    ASSERT_EQ(rented.size(), 2u);
    auto effect = rented[1];
    // Searching backwards from position 0 tests for a prefix, so the rented object may have more
    // after the template's name.
    ASSERT_EQ(effect->name().rfind("Blast", 0), 0u);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform()->position(), Vector3(2, 0, 3));
    // The two checks bracket the duration: the effect is still shown after 145 frames, about 2.42
    // s, and parked after 155, about 2.58 s.
    Frames(145, 1.0f / 60);
    EXPECT_TRUE(effect->activeSelf());
    Frames(10, 1.0f / 60);
    EXPECT_FALSE(effect->activeSelf());
}

class BulletCompanionTest : public Engine::Testing::EngineTest {};

TEST_F(BulletCompanionTest, TheRecyclerParksItsObjectWhenItsParticlesStopAndTheEjectionEmitsOne) {
    auto pool = std::make_shared<Utils::Pool>();
    auto effect = Engine::SceneObject::Create("Effect");
    effect->SetActive(false);
    auto particles = effect->AddComponent<Engine::ParticleSystem>();
    // The system has to end by itself for the stop callback to come: a looping one would never
    // stop, and the callback action is what tells the recycler.
    particles->main().loop = false;
    particles->main().duration = 0.5f;
    particles->main().startLifetime = 0.5f;
    particles->main().stopAction = Engine::ParticleSystemStopAction::Callback;
    effect->AddComponent<ParticleRecycler>();
    auto item = pool->Rent(effect);
    // Half a second covers the emission, but particles born late in it live up to another 0.5 s,
    // so the object must still be active. The next 60 frames pass that end.
    for (int i = 0; i < 30; ++i) Engine::Application::Step(1.0f / 60);
    EXPECT_TRUE(item->activeSelf());
    for (int i = 0; i < 60; ++i) Engine::Application::Step(1.0f / 60);
    EXPECT_FALSE(item->activeSelf());
    // Renting the same template again returns the parked object, which shows it went back to the
    // pool and was not merely switched off.
    EXPECT_EQ(pool->Rent(effect), item);

    auto weapon = Engine::SceneObject::Create("Weapon");
    auto ejection = weapon->AddComponent<BulletEjectionVfx>();
    ejection->bulletEjectionParticles = weapon->AddComponent<Engine::ParticleSystem>();
    // With no emission over time, the one particle counted below can only come from ShotFired.
    ejection->bulletEjectionParticles->emission().rateOverTime = 0;
    ejection->ShotFired();
    EXPECT_EQ(ejection->bulletEjectionParticles->particleCount(), 1);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
