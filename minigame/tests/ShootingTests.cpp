// The shooting system's firing rules, shot origin and hit handling, the raycast weapon, and the
// shot's companions (text form, recoil, trail).
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/effects/TrailRenderer.h"
#include "game/context/Pool.h"
#include "minigame/flow/HuntRandom.h"
#include "game/audio/IAudioSystem.h"
#include "game/context/TemplateSystem.h"
#include "game/context/System.h"
#include "minigame/flow/ScoringSystem.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/RaycastWeaponController.h"
#include "minigame/shooting/ShootingSystem.h"
#include "minigame/shooting/ShotImpulseController.h"
#include "minigame/shooting/ShootTrail.h"
#include "minigame/tests/support/LocationFixture.h"
#include "minigame/tests/support/PreyFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Engine::Vector3;
using Systems::ShootInfo;

// Stands in for the audio system and only counts one-shot sounds. The two methods that must return
// a real audio system throw, since there is none here to refer to.
class CountingAudio : public Systems::System, public Systems::IAudioSystem {
public:
    int oneShots = 0;
    void ApplyMuteSettings() override {}
    void PlayOneShot(const Engine::Ref<Architecture::SO::AudioEvent>&) override { ++oneShots; }
    void PlayAmbient(Code::Audio::AmbientAudio) override {}
    Systems::AudioSystem& SetWeight(SnapshotName, float) override { throw std::logic_error("unused"); }
    Systems::AudioSystem& Reset() override { throw std::logic_error("unused"); }
    void Transition(float) override {}
};

// Records every shot the system hands over.
class RecordingWeapon : public Controllers::WeaponController {
public:
    struct Shot {
        float time;
        Vector3 origin;
        Vector3 direction;
    };
    std::vector<Shot> shots;
    void Shoot(const Vector3& position, const Engine::Quaternion&, const Vector3& direction) override {
        shots.push_back({Engine::Time::time(), position, direction});
    }
    ENGINE_DERIVED_FIELDS(RecordingWeapon, Controllers::WeaponController)
};

// Runs the real shooting system with a recording weapon, so that firing rules are judged by which
// shots arrive and when. Build must come first in each test, since it creates the members below.
class ShootingTest : public PreyTest {
protected:
    std::shared_ptr<Systems::ShootingSystem> shooting;
    std::shared_ptr<CountingAudio> audio;
    std::shared_ptr<Systems::ScoringSystem> scoringSystem;
    std::shared_ptr<Content::Model::Weapons::WeaponContentModel> weaponContent;

    // Refers to one weapon instance. A change replaces that instance, so a test that goes on
    // counting shots has to fetch the controller again.
    Engine::Ref<RecordingWeapon> weapon;
    std::shared_ptr<Model::WeaponModel> model;

    // Changes to a copy of the fixture weapon with another burst count.
    Engine::Task<> ChangeTo(int burst) {
        // Works on a copy, so that the burst count of the weapon already held does not change
        // under it. The task is returned without waiting, which lets a test overlap two changes.
        auto content = std::make_shared<Content::Model::Weapons::WeaponContentModel>(*weaponContent);
        content->burstCount = burst;
        return shooting->Change(std::make_shared<Model::WeaponModel>(content));
    }
    // Presses the trigger on every frame and never releases it. Calling it twice in a row is
    // therefore one long press until FireOff is called.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            shooting->FireOn();
            Engine::Application::Step(1.0f / 60);
        }
    }

    void TearDown() override {
        // The systems added here hold the hunt's models, which hold the context: take them out so
        // nothing is left holding itself.
        if (context)
            for (std::type_index type : {std::type_index(typeid(Systems::LocationSystem)), std::type_index(typeid(Systems::TemplateSystem)),
                                         std::type_index(typeid(Systems::ScoringSystem)), std::type_index(typeid(Systems::IAudioSystem))})
                context->Remove(type);
        // The system goes before the base fixture takes down the context and the hunt it was
        // created with.
        shooting.reset();
        PreyTest::TearDown();
    }

    // A system holding the fixture weapon, changed to through the template system.
    void Build(float rateOfFire = 120, int burst = 3, float inaccuracy = 0) {
        // The order matters: ground and content come first, then the assets that the weapon change
        // loads, then the systems that shooting works with, and only then the shooting system and
        // its first change.
        Ground({0, 0, 0});
        weaponContent = std::make_shared<Content::Model::Weapons::WeaponContentModel>(*WeaponContent(scoring));
        // The rate is in shots per minute, so the default of 120 means 60 / 120 = 0.5 seconds
        // between shots.
        weaponContent->rateOfFire = rateOfFire;
        weaponContent->burstCount = burst;
        weaponContent->inaccuracy = inaccuracy;
        weaponContent->baseDamage = 10;
        // The asset names must equal those registered below, as the change finds the weapon and
        // its crosshair by them.
        weaponContent->bundle = Content::Model::AssetBundleEntry("weapons", "fixture_weapon");
        weaponContent->crosshairIcon = Content::Model::AssetBundleEntry("ui", "fixture_crosshair");
        // The weapon is a template: the template system instantiates it, and a plain asset would
        // fail the load.
        Engine::Assets::RegisterTemplate("fixture_weapon", [] {
            auto weaponTemplate = Engine::SceneObject::Create("WeaponTemplate");
            // An uneven offset, so that a test can tell whether the template's local position
            // survives being placed under the player.
            weaponTemplate->transform()->SetLocalPosition({0.25f, -0.5f, 0.75f});
            weaponTemplate->AddComponent<RecordingWeapon>();
            return weaponTemplate;
        });
        Engine::Assets::RegisterAsset("fixture_crosshair",
                                      Engine::Ref<Engine::Object>(Engine::SceneObject::Create("Crosshair")));
        model = std::make_shared<Model::WeaponModel>(weaponContent);
        settings->audio.weakpoint = Engine::Ref<Architecture::SO::AudioEvent>(Engine::Object::Create<RecordingSound>());
        auto location = std::make_shared<Systems::LocationSystem>(settings);
        location->CameraController = camera;
        context->Add<Systems::LocationSystem>(location);
        context->Add<Systems::TemplateSystem>(std::make_shared<Systems::TemplateSystem>());
        scoringSystem = context->Add<Systems::ScoringSystem>(std::make_shared<Systems::ScoringSystem>());
        scoringSystem->Setup(Hunt().ScoringModel(), settings);
        audio = std::make_shared<CountingAudio>();
        context->Add<Systems::IAudioSystem>(audio);
        shooting = std::make_shared<Systems::ShootingSystem>(settings);
        shooting->Create(context);
        Await(shooting->Init());
        auto change = shooting->Change(model);
        Await(change);
        ASSERT_EQ(change.Status(), Engine::TaskStatus::Succeeded);
        // The controller is an instance made from the template and not the template itself, so it
        // is fetched from the system and cast back to reach its recorded shots.
        weapon = Engine::Ref<RecordingWeapon>(dynamic_cast<RecordingWeapon*>(shooting->Controller().get()));
        ASSERT_TRUE(weapon);
    }

    std::vector<float> ShotTimes() const {
        std::vector<float> times;
        for (const auto& shot : weapon->shots) times.push_back(shot.time);
        return times;
    }
};

TEST_F(ShootingTest, ABurstFiresItsCountPerPressAtTheRateOfFire) {
    Build(120, 3);
    // 300 frames are five seconds, enough for about ten shots at this rate, yet a held trigger
    // must stop at the burst of three.
    for (int i = 0; i < 300; ++i) {
        shooting->FireOn();
        Engine::Application::Step(1.0f / 60);
    }
    auto times = ShotTimes();
    ASSERT_EQ(times.size(), 3u);
    // The trigger is polled once per frame, so a shot can come up to one frame late. The tolerance
    // is that frame plus a little for rounding.
    EXPECT_NEAR(times[1] - times[0], 0.5f, 1.0f / 60 + 1e-4);
    EXPECT_NEAR(times[2] - times[1], 0.5f, 1.0f / 60 + 1e-4);
    // Only the release opens a new burst. The two seconds that follow have room for three more
    // shots, which makes six in all.
    shooting->FireOff();
    for (int i = 0; i < 120; ++i) {
        shooting->FireOn();
        Engine::Application::Step(1.0f / 60);
    }
    EXPECT_EQ(weapon->shots.size(), 6u);
}

TEST_F(ShootingTest, AutomaticFireKeepsFiringAndBurstZeroNeverFires) {
    Build(120, Systems::IShootingSystem::AUTO_FIRE);
    for (int i = 0; i < 300; ++i) {
        shooting->FireOn();
        Engine::Application::Step(1.0f / 60);
    }
    // Five seconds at one shot per half second give about ten shots. The bounds leave one either
    // way for where the first shot falls and for frame rounding.
    EXPECT_GE(weapon->shots.size(), 9u);
    EXPECT_LE(weapon->shots.size(), 11u);
}

// A burst count of 0 means no shots at all, not unlimited fire, which has its own constant,
// AUTO_FIRE.
TEST_F(ShootingTest, BurstZeroNeverFiresThroughFireOn) {
    Build(120, 0);
    for (int i = 0; i < 120; ++i) {
        shooting->FireOn();
        Engine::Application::Step(1.0f / 60);
    }
    EXPECT_TRUE(weapon->shots.empty());
}

TEST_F(ShootingTest, TwoSingleShotsInOneFrameFireOnce) {
    Build();
    // One second passes first, twice the interval between shots, so that the rate of fire cannot
    // be what holds back the first call.
    Frames(60, 1.0f / 60);
    EXPECT_TRUE(shooting->SingleShootWithRateOfFire());
    // No time has passed since the first shot, so the second call is refused and reports that with
    // its return value.
    EXPECT_FALSE(shooting->SingleShootWithRateOfFire());
    EXPECT_EQ(weapon->shots.size(), 1u);
}

TEST_F(ShootingTest, TheShotStartsOnTheInaccuracyCircleAndFliesAlongTheCameraForward) {
    Build(120, 3, 0.3f);
    Vector3 cam = camera->Position();
    // The start point is random, so many samples are taken. Each must lie on the rim of the
    // circle, at exactly the inaccuracy's distance from the camera, and not somewhere inside it.
    for (int i = 0; i < 100; ++i) {
        Vector3 p = shooting->GetRaycastPosition();
        // The camera looks along z, so the circle lies in the x and y plane and the depth stays
        // that of the camera.
        float r = std::hypot(p.x - cam.x, p.y - cam.y);
        EXPECT_NEAR(r, 0.3f, 1e-5);
        EXPECT_FLOAT_EQ(p.z, cam.z);
    }
    Frames(60, 1.0f / 60);
    ASSERT_TRUE(shooting->SingleShootWithRateOfFire());
    // Inaccuracy moves only the origin. The direction is not deflected, so shots run parallel to
    // the camera's view.
    EXPECT_NEAR((weapon->shots[0].direction - camera->Forward()).magnitude(), 0, 1e-6);
}

TEST_F(ShootingTest, TheModelTakesTheDamageBeforeTheScoringAndAMissDoesNothing) {
    Build();
    auto prey = SetUpPrey({}, 10);
    std::vector<ShootInfo> none;
    // A miss can arrive as an empty list or as a null pointer. Both must leave the prey's health
    // and the sound count alone.
    shooting->OnShoot(&none);
    shooting->OnShoot(nullptr);
    EXPECT_EQ(audio->oneShots, 0);
    EXPECT_EQ(prey->Model()->Hp()->Value(), 10);
    ShootInfo kill;
    // Damage 10 against 10 health, so the first hit already kills the prey.
    kill.success = true;
    kill.prey = prey;
    kill.damage = 10;
    kill.hitInfo.hitWeakPoint = true;
    // The same deadly hit three times over, as when one shot reports several hits. The prey ends
    // up dead and the weak-point sound plays once, not three times.
    std::vector<ShootInfo> hits{kill, kill, kill};
    shooting->OnShoot(&hits);
    EXPECT_TRUE(prey->Model()->IsDead());
    EXPECT_EQ(audio->oneShots, 1);
}

TEST_F(ShootingTest, AtTimeScaleOneFifthAShotLeavesEveryTwoAndAHalfRealSeconds) {
    Build(120, Systems::IShootingSystem::AUTO_FIRE);
    // The rate of fire runs on scaled time, so 0.5 game seconds at scale 0.2 take 0.5 / 0.2 = 2.5
    // real seconds.
    Engine::Time::SetTimeScale(0.2f);
    const float start = Engine::Time::unscaledTime();
    std::vector<float> real;
    // Eight real seconds hold shots at about 0, 2.5, 5 and 7.5, which leaves room for the minimum
    // of three even if the first comes late.
    for (int i = 0; i < 60 * 8; ++i) {
        const auto before = weapon->shots.size();
        shooting->FireOn();
        if (weapon->shots.size() != before) real.push_back(Engine::Time::unscaledTime() - start);
        Engine::Application::Step(1.0f / 60);
    }
    // The scale is global to the engine, so it is put back before the checks, one of which can end
    // the test early.
    Engine::Time::SetTimeScale(1);
    ASSERT_GE(real.size(), 3u);
    for (std::size_t i = 1; i < real.size(); ++i) EXPECT_NEAR(real[i] - real[i - 1], 2.5f, 5.0f / 60 + 1e-3);
}

TEST_F(ShootingTest, APressAfterAChangeThatLeftTheCountAtTheBurstFiresOnlyAfterARelease) {
    Build(120, 3);
    // Two seconds are enough to use up the burst of three, so the trigger is still held and the
    // count full when the weapon changes.
    Hold(120);
    ASSERT_EQ(weapon->shots.size(), 3u);
    auto change = ChangeTo(2);
    Await(change);
    ASSERT_EQ(change.Status(), Engine::TaskStatus::Succeeded);
    // The change drops the held trigger, but that alone does not start a new burst: the presses
    // that follow still fire nothing until FireOff is called.
    EXPECT_FALSE(shooting->IsFireOn());
    // The earlier reference points to the replaced weapon. The new instance starts with an empty
    // list, so its count shows only shots fired after the change.
    weapon = Engine::Ref<RecordingWeapon>(dynamic_cast<RecordingWeapon*>(shooting->Controller().get()));
    ASSERT_TRUE(weapon);
    Hold(120);
    EXPECT_TRUE(weapon->shots.empty());
    shooting->FireOff();
    Hold(120);
    EXPECT_EQ(weapon->shots.size(), 2u);
}

TEST_F(ShootingTest, AChangeReleasesThePreviousWeaponAndPlacesTheNewOneUnderThePlayer) {
    Build();
    auto previous = weapon;
    auto change = ChangeTo(3);
    Await(change);
    ASSERT_EQ(change.Status(), Engine::TaskStatus::Succeeded);
    // The old instance is gone only after a frame has passed. A reference to a destroyed object
    // then tests as false.
    Engine::Application::Step(1.0f / 60);
    EXPECT_FALSE(previous) << "released through the template system";
    auto current = shooting->Controller();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->transform()->parent(), player->transform());
    EXPECT_EQ(current->transform()->localPosition(), Vector3(0.25f, -0.5f, 0.75f));
    EXPECT_EQ(current->Model(), shooting->Model());
    // Each call must give a window its own crosshair, so two calls return two different objects.
    auto first = current->InstantiateCrosshairForWindow();
    auto second = current->InstantiateCrosshairForWindow();
    ASSERT_TRUE(first);
    EXPECT_NE(first, second);

    // The crosshair load is made to fail while the weapon itself still loads. The change then ends
    // as faulted, but the model was already replaced, so its burst count reads 5.
    Engine::Assets::SetFailure("fixture_crosshair", std::make_exception_ptr(std::runtime_error("no crosshair")));
    auto failing = ChangeTo(5);
    Await(failing);
    Engine::Assets::SetFailure("fixture_crosshair", nullptr);
    EXPECT_EQ(failing.Status(), Engine::TaskStatus::Faulted);
    EXPECT_EQ(shooting->Model()->BurstCount(), 5) << "the new model stays";
}


// Two changes that overlap: the later one's subscription replaces the earlier's, so no weapon keeps a
// handler of the system that it no longer fires for.
TEST_F(ShootingTest, OverlappingChangesLeaveOneShootHandlerOnTheWeapons) {
    Build();
    Engine::Assets::SetDelayFrames("fixture_weapon", 2); // both loads are under way at once
    // Both tasks are started before either is awaited, and that is what makes them overlap. Only
    // the second is required to succeed.
    auto first = ChangeTo(3);
    auto second = ChangeTo(4);
    Await(first);
    Await(second);
    Engine::Assets::SetDelayFrames("fixture_weapon", 0);
    ASSERT_EQ(second.Status(), Engine::TaskStatus::Succeeded);
    std::size_t handlers = 0;
    // Inactive weapons are searched as well, so a handler left on one that is no longer shown
    // would also be counted.
    for (const auto& w : Engine::Object::FindObjectsOfType<RecordingWeapon>(true)) handlers += w->shoot.Count();
    EXPECT_EQ(handlers, 1u);
    ASSERT_TRUE(shooting->Controller());
    // With one handler in total, this places it on the weapon the system currently holds.
    EXPECT_EQ(shooting->Controller()->shoot.Count(), 1u);
}

// Notes every object the pool hands out from a template that carries it.
class RentalLog : public Engine::Behaviour, public Utils::IPoolableComponent {
public:
    // Static because the pool creates the copies itself and no test can hand each one a list.
    // While it is null, rentals go unrecorded.
    static inline std::vector<Engine::Ref<Engine::SceneObject>>* rentals = nullptr;
    void OnPoolAwake(Utils::Pool&) override {
        if (rentals) rentals->push_back(Engine::Ref<Engine::SceneObject>(sceneObject()));
    }
    ENGINE_DERIVED_FIELDS(RentalLog, Engine::Behaviour)
};

// Opens up the position of the last hit, which the base class keeps to itself and its subclasses.
class RayPrey : public Controllers::PreyController {
public:
    Vector3 HitPosition() const { return lastHitPosition; }
    ENGINE_DERIVED_FIELDS(RayPrey, Controllers::PreyController)
};

// A raycast weapon with a trail and an environment puff, shooting from the camera along +z at one
// collider 5 in front of it.
class RaycastTest : public PreyTest {
protected:
    Engine::Ref<Controllers::RaycastWeaponController> gun;
    std::shared_ptr<Model::WeaponModel> weapon;
    std::vector<Engine::Ref<Engine::SceneObject>> rented;
    // One entry per shot, empty for a shot that hit no prey, so that a miss can be told from a
    // shot that reported nothing.
    std::vector<std::vector<ShootInfo>> reports;
    Engine::Ref<Engine::SceneObject> puffTemplate;
    Engine::Ref<Engine::SceneObject> trailTemplate;

    void SetUp() override {
        PreyTest::SetUp();
        RentalLog::rentals = &rented;
    }
    void TearDown() override {
        // The list belongs to this fixture, so the static pointer is cleared before the fixture
        // goes away.
        RentalLog::rentals = nullptr;
        PreyTest::TearDown();
    }
    void Build() {
        Ground({0, 0, 0});
        // Base 50, 10 more against big prey, weak points ×2; damage traits of 10 %, weak-point boost
        // 10 %, stealth damage 50 %.
        auto content = std::make_shared<Content::Model::Weapons::WeaponContentModel>(*WeaponContent(scoring));
        content->baseDamage = 50;
        content->bonus = Content::Model::Weapons::WeaponBonus{PreyTags::BIG, 10};
        content->weakpointDamageModifier = 2;
        const std::pair<const char*, WeaponTraitType> damageTraits[] = {
            {"damage", WeaponTraitType::WEAPON_DAMAGE},
            {"weak_boost", WeaponTraitType::WEAK_POINT_DAMAGE_BOOST},
            {"stealth_damage", WeaponTraitType::STEALTH_DAMAGE}};
        for (const auto& [id, type] : damageTraits) {
            Content::Model::Weapons::WeaponTraitContentModel trait;
            trait.id = id;
            trait.type = type;
            content->traits->push_back(trait);
        }
        weapon = std::make_shared<Model::WeaponModel>(content);
        weapon->UnlockTrait("damage", std::nullopt, 10);
        weapon->UnlockTrait("weak_boost", std::nullopt, 10);
        weapon->UnlockTrait("stealth_damage", std::nullopt, 50);
        weapon->SetCurrentPhase(1, Systems::MinigamePhase::Rush);
        auto object = Engine::SceneObject::Create("Gun");
        auto muzzle = Engine::SceneObject::Create("Muzzle", object->transform());
        // The muzzle is set apart from the ray's origin, so that a test can tell a trail starting
        // at the muzzle from one starting at the eye.
        muzzle->transform()->SetLocalPosition({0, 1, 0.5f});
        gun = object->AddComponent<Controllers::RaycastWeaponController>();
        gun->bulletExit = muzzle->transform();
        puffTemplate = Engine::SceneObject::Create("Puff");
        // The templates stay inactive in the scene and serve only as sources for copies. The log
        // component on each makes every rental show up in the list.
        puffTemplate->SetActive(false);
        puffTemplate->AddComponent<RentalLog>();
        gun->shotHitEnvironmentParticles = puffTemplate;
        trailTemplate = Engine::SceneObject::Create("Trail");
        trailTemplate->SetActive(false);
        trailTemplate->AddComponent<View::ShootTrail>();
        trailTemplate->AddComponent<RentalLog>();
        gun->trail = trailTemplate;
        gun->Setup(context, weapon, {});
        // The hits are copied, so that the reports do not depend on the weapon's list after the
        // call returns.
        gun->shoot.Add([this](const std::vector<ShootInfo>* infos) { reports.push_back(infos ? *infos : std::vector<ShootInfo>{}); });
    }
    Engine::Ref<RayPrey> StillPrey(Vector3 at) {
        auto prey = MakePrey<RayPrey>();
        prey->SetModel(PreyModel());
        prey->transform()->SetPosition(at);
        return prey;
    }
    // A sphere of radius 0.5 at `at`, on `layer` with `tag`, under `parent` when given.
    static Engine::Ref<Engine::SceneObject> Target(Vector3 at, const char* layer, const char* tag,
                                                   Engine::Ref<Engine::Transform> parent = {}) {
        // The position is set in world space after parenting, so a target under a prey still
        // stands exactly where the test puts it.
        auto object = Engine::SceneObject::Create("Target", parent);
        object->transform()->SetPosition(at);
        object->SetLayer(Engine::LayerMask::NameToLayer(layer));
        object->SetTag(tag);
        object->AddComponent<Engine::SphereCollider>();
        return object;
    }
};

TEST_F(RaycastTest, TheRayActsByTheLayerOfWhatItHitsFirst) {
    Build();
    const Vector3 eye = camera->Position();
    struct Case {
        const char* name;
        const char* layer;
        const char* tag;
        bool onPrey;
        int hits;
        bool weakPoint;
        bool puff;
    };
    // The two weak-point rows differ only in layer. On the prey layer the hit counts, while on its
    // own layer the target ends the ray with no hit and no puff, though the tag is the same.
    const Case cases[] = {
        {"weak point on the prey layer", "Prey", "WeakPoint", true, 1, true, false},
        {"weak point on its own layer stops the ray", "Weakpoint", "WeakPoint", true, 0, false, false},
        {"prey body", "Prey", "Prey", true, 1, false, false},
        {"environment", "Environment", "Untagged", false, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A prey whose own body sphere stands behind the target: a ray that stops at the target never
        // reaches it.
        auto prey = StillPrey(eye + Vector3(0, -1, 8));
        auto target = Target(eye + Vector3(0, 0, 5), c.layer, c.tag, c.onPrey ? prey->transform() : Engine::Ref<Engine::Transform>());
        reports.clear();
        rented.clear();
        gun->Shoot(eye, Engine::Quaternion::identity(), {0, 0, 1});
        // A shot is reported even when it hits nothing, so each case expects exactly one report.
        ASSERT_EQ(reports.size(), 1u);
        ASSERT_EQ(static_cast<int>(reports[0].size()), c.hits);
        if (c.hits) {
            EXPECT_EQ(reports[0][0].prey, prey);
            EXPECT_EQ(reports[0][0].hitInfo.hitWeakPoint, c.weakPoint);
            // The target's centre is 5 away and its radius 0.5, so the ray meets its surface at 5
            // - 0.5 = 4.5.
            EXPECT_NEAR((prey->HitPosition() - (eye + Vector3(0, 0, 4.5f))).magnitude(), 0, 1e-4);
        }
        int puffs = 0, trails = 0;
        for (const auto& item : rented) {
            if (item->GetComponent<View::ShootTrail>()) {
                ++trails;
                EXPECT_NEAR((item->transform()->position() - gun->BulletExitPosition()).magnitude(), 0, 1e-5);
                // The trail flies along the shot direction at 300 units per second, whatever the
                // ray hit.
                EXPECT_NEAR((item->GetComponent<View::ShootTrail>()->Velocity() - Vector3(0, 0, 300)).magnitude(), 0, 1e-3);
            } else {
                ++puffs;
                EXPECT_NEAR((item->transform()->position() - (eye + Vector3(0, 0, 4.5f))).magnitude(), 0, 1e-4);
                // The puff's up axis follows the surface normal. The near side of the sphere faces
                // back towards the shooter, which gives -z.
                EXPECT_NEAR((item->transform()->up() - Vector3(0, 0, -1)).magnitude(), 0, 1e-4);
            }
        }
        EXPECT_EQ(trails, 1);
        EXPECT_EQ(puffs, c.puff ? 1 : 0);
        // Removed at once and not at the end of the frame, because the next case shoots along the
        // same line without a step in between.
        Engine::Object::DestroyImmediate(target);
        Engine::Object::DestroyImmediate(prey->sceneObject());
    }
}

TEST_F(RaycastTest, TheHitsDamageFollowsThePhaseThePreyAndTheWeakPoint) {
    Build();
    const Vector3 eye = camera->Position();
    struct Case {
        const char* name;
        Systems::MinigamePhase phase;
        float multiplier;
        PreyTags tags;
        bool weakPoint;
        float damage;
    };
    // Big prey takes (50 + 10) × 1.1 = 66 and small prey 50 × 1.1 = 55. Stealth adds its 50 % to
    // the phase multiplier, so 66 × (2 + 0.5) = 165. A weak point multiplies by 2 × 1.5 × 1.1 =
    // 3.3, which turns 66 into 217.8 and 165 into 544.5.
    const Case cases[] = {
        {"stealth body", Systems::MinigamePhase::Stealth, 2, PreyTags::BIG, false, 165},
        {"stealth weak point", Systems::MinigamePhase::Stealth, 2, PreyTags::BIG, true, 544.5f},
        {"rush body", Systems::MinigamePhase::Rush, 1, PreyTags::BIG, false, 66},
        {"rush weak point", Systems::MinigamePhase::Rush, 1, PreyTags::BIG, true, 217.8f},
        {"small prey in the rush", Systems::MinigamePhase::Rush, 1, PreyTags::SMALL, false, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the prey is made, since it adjusts the content the prey's model is built
        // from. The 1.5 is the prey's own weak-point factor, on top of the weapon's 2.
        configureContent = [&](PreyContentModel& content) {
            content.tags = c.tags;
            content.weakPointHitReceivedDamageModifier = 1.5f;
        };
        weapon->SetCurrentPhase(c.multiplier, c.phase);
        auto prey = StillPrey(eye + Vector3(0, -1, 8));
        auto target = Target(eye + Vector3(0, 0, 5), "Prey", c.weakPoint ? "WeakPoint" : "Prey", prey->transform());
        reports.clear();
        gun->Shoot(eye, Engine::Quaternion::identity(), {0, 0, 1});
        ASSERT_EQ(reports.size(), 1u);
        ASSERT_EQ(reports[0].size(), 1u);
        EXPECT_NEAR(reports[0][0].damage, c.damage, 1e-3);
        Engine::Object::DestroyImmediate(target);
        Engine::Object::DestroyImmediate(prey->sceneObject());
    }
}

TEST_F(RaycastTest, TheAimRaySeesThePreyLayerOnly) {
    Build();
    const Vector3 eye = camera->Position();
    auto prey = StillPrey(eye + Vector3(0, -1, 10));
    auto body = Target(eye + Vector3(0, 0, 5), "Prey", "Prey", prey->transform());
    // The wall stands in front of the body, at 3 against 5. A shot would stop there, but the aim
    // ray passes through it.
    auto wall = Target(eye + Vector3(0, 0, 3), "Environment", "Untagged");
    EXPECT_EQ(gun->GetRayInfo(eye, {0, 0, 1}), std::make_pair(true, false)) << "the wall hides nothing";
    // The first value of the pair stands for the body and the second for a weak point. Changing
    // only the tag swaps them, so they are never both true here, and a ray into empty space gives
    // neither.
    body->SetTag("WeakPoint");
    EXPECT_EQ(gun->GetRayInfo(eye, {0, 0, 1}), std::make_pair(false, true));
    EXPECT_EQ(gun->GetRayInfo(eye, {0, 1, 0}), std::make_pair(false, false));
    // The ray does point at a weak point in both calls. The first is still refused because of the
    // false flag, and the second because no prey is given.
    EXPECT_FALSE(gun->IsWeakPointAimed(eye, {0, 0, 1}, false, prey));
    EXPECT_FALSE(gun->IsWeakPointAimed(eye, {0, 0, 1}, true, {}));
}

// These pieces need only a freshly reset engine, with no hunt, ground or camera.
class CompanionTest : public Engine::Testing::EngineTest {};

TEST_F(CompanionTest, ATrailFliesHalfASecondThenIsParkedAndComesBackClean) {
    auto pool = std::make_shared<Utils::Pool>();
    auto random = std::make_shared<Systems::HuntRandom>(3);
    auto streakTemplate = Engine::SceneObject::Create("Trail");
    streakTemplate->SetActive(false);
    auto streak = streakTemplate->AddComponent<View::RaycastShootTrail>();
    streak->trail = streakTemplate->AddComponent<Engine::TrailRenderer>();
    // The second round rents again after the first trail was parked, so the opening checks then
    // show that no points or enabled state were carried over.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto trail = pool->Rent<View::RaycastShootTrail>(streakTemplate);
        ASSERT_TRUE(trail);
        EXPECT_EQ(trail->trail->positionCount(), 0) << "no leftover streak";
        EXPECT_FALSE(trail->trail->enabled());
        trail->random = random;
        // The direction has length 2 on purpose. The speed checked below is still 300, so the
        // length of the direction must not affect it.
        trail->Setup({1, 2, 3}, {0, 0, 2});
        const float width = trail->trail->widthMultiplier();
        EXPECT_GE(width, 0.01f);
        EXPECT_LE(width, 0.03f);
        // 15 frames are 0.25 seconds, so the trail has moved 300 × 0.25 = 75 from its start at z 3
        // and is still active.
        for (int i = 0; i < 15; ++i) Engine::Application::Step(1.0f / 60);
        EXPECT_NEAR(trail->transform()->position().z, 3 + 300 * 0.25f, 1e-2);
        EXPECT_TRUE(trail->sceneObject()->activeSelf());
        // 16 more frames make 31 in all, about 0.52 seconds, just past the half second after which
        // the trail is parked by being set inactive.
        for (int i = 0; i < 16; ++i) Engine::Application::Step(1.0f / 60);
        EXPECT_FALSE(trail->sceneObject()->activeSelf());
    }

    auto particleTemplate = Engine::SceneObject::Create("Particles");
    particleTemplate->SetActive(false);
    auto particleTrail = particleTemplate->AddComponent<View::ParticleShootTrail>();
    particleTrail->particles = particleTemplate->AddComponent<Engine::ParticleSystem>();
    // With automatic play off, the particles are still after renting, so it must be Setup that
    // starts them.
    particleTrail->particles->main().playOnAwake = false;
    auto rented = pool->Rent<View::ParticleShootTrail>(particleTemplate);
    EXPECT_FALSE(rented->particles->isPlaying());
    rented->Setup({}, {1, 0, 0});
    EXPECT_TRUE(rented->particles->isPlaying());
}

TEST_F(CompanionTest, TheShotRecordsTextFormIsGolden) {
    auto prey = Engine::SceneObject::Create("wolf")->AddComponent<Controllers::PreyController>();
    ShootInfo info;
    info.success = true;
    info.prey = prey;
    info.damage = 12.5f;
    // The form is fixed to the letter: the id is the object's name, booleans are capitalised and
    // the damage has no trailing zeros. The weak-point flag was never set, so it reads False.
    EXPECT_EQ(info.ToString(), "id: wolf success: True damage: 12.5 weakpoint: False");
}


TEST_F(CompanionTest, TheRecoilKickReturnsOverItsDuration) {
    auto root = Engine::SceneObject::Create("Weapon");
    auto visual = Engine::SceneObject::Create("Visual", root->transform());
    auto kick = root->AddComponent<Controllers::ShotImpulseController>();
    // Only the child visual is moved by the kick, so the weapon's root keeps its place.
    kick->weaponVisualModel = visual;
    // The kick acts at once, before any frame: a strength of 2 puts the visual back by 0.2.
    kick->Impulse(2, 0.5f);
    EXPECT_NEAR(visual->transform()->localPosition().z, -0.2f, 1e-5);
    // 15 frames are half of the 0.5 seconds, so half of the kick, 0.1, is left. After 20 more the
    // duration is over and the visual is exactly at rest.
    Frames(15, 1.0f / 60);
    EXPECT_NEAR(visual->transform()->localPosition().z, -0.1f, 1e-3);
    Frames(20, 1.0f / 60);
    EXPECT_NEAR(visual->transform()->localPosition().z, 0, 1e-5);
    EXPECT_FALSE(kick->Impulsed());
    // An endless duration must not leave the weapon pushed back for good: after one frame the
    // visual is at rest again.
    kick->Impulse(2, INFINITY);
    Frames(1, 1.0f / 60);
    EXPECT_NEAR(visual->transform()->localPosition().z, 0, 1e-5);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
