// The shooting system's firing rules, shot origin and hit handling, the raycast weapon, and the
// shot's companions (text form, recoil, trail).
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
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

class ShootingTest : public PreyTest {
protected:
    std::shared_ptr<Systems::ShootingSystem> shooting;
    std::shared_ptr<CountingAudio> audio;
    std::shared_ptr<Systems::ScoringSystem> scoringSystem;
    std::shared_ptr<Content::Model::Weapons::WeaponContentModel> weaponContent;

    Engine::Ref<RecordingWeapon> weapon;
    std::shared_ptr<Model::WeaponModel> model;

    // Changes to a copy of the fixture weapon with another burst count.
    Engine::Task<> ChangeTo(int burst) {
        auto content = std::make_shared<Content::Model::Weapons::WeaponContentModel>(*weaponContent);
        content->burstCount = burst;
        return shooting->Change(std::make_shared<Model::WeaponModel>(content));
    }
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            shooting->FireOn();
            Engine::Application::Step(1.0f / 60);
        }
    }

    // A system holding the fixture weapon, changed to through the template system.
    void Build(float rateOfFire = 120, int burst = 3, float inaccuracy = 0) {
        Ground({0, 0, 0});
        weaponContent = std::make_shared<Content::Model::Weapons::WeaponContentModel>(*WeaponContent(scoring));
        weaponContent->rateOfFire = rateOfFire;
        weaponContent->burstCount = burst;
        weaponContent->inaccuracy = inaccuracy;
        weaponContent->baseDamage = 10;
        weaponContent->bundle = Content::Model::AssetBundleEntry("weapons", "fixture_weapon");
        weaponContent->crosshairIcon = Content::Model::AssetBundleEntry("ui", "fixture_crosshair");
        // The weapon is a template: the template system instantiates it, and a plain asset would
        // fail the load.
        Engine::Assets::RegisterTemplate("fixture_weapon", [] {
            auto weaponTemplate = Engine::SceneObject::Create("WeaponTemplate");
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
    for (int i = 0; i < 300; ++i) {
        shooting->FireOn();
        Engine::Application::Step(1.0f / 60);
    }
    auto times = ShotTimes();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], 0.5f, 1.0f / 60 + 1e-4);
    EXPECT_NEAR(times[2] - times[1], 0.5f, 1.0f / 60 + 1e-4);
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
    EXPECT_GE(weapon->shots.size(), 9u);
    EXPECT_LE(weapon->shots.size(), 11u);
}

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
    Frames(60, 1.0f / 60);
    EXPECT_TRUE(shooting->SingleShootWithRateOfFire());
    EXPECT_FALSE(shooting->SingleShootWithRateOfFire());
    EXPECT_EQ(weapon->shots.size(), 1u);
}

TEST_F(ShootingTest, TheShotStartsOnTheInaccuracyCircleAndFliesAlongTheCameraForward) {
    Build(120, 3, 0.3f);
    Vector3 cam = camera->Position();
    for (int i = 0; i < 100; ++i) {
        Vector3 p = shooting->GetRaycastPosition();
        float r = std::hypot(p.x - cam.x, p.y - cam.y);
        EXPECT_NEAR(r, 0.3f, 1e-5);
        EXPECT_FLOAT_EQ(p.z, cam.z);
    }
    Frames(60, 1.0f / 60);
    ASSERT_TRUE(shooting->SingleShootWithRateOfFire());
    EXPECT_NEAR((weapon->shots[0].direction - camera->Forward()).magnitude(), 0, 1e-6);
}

TEST_F(ShootingTest, TheModelTakesTheDamageBeforeTheScoringAndAMissDoesNothing) {
    Build();
    auto prey = SetUpPrey({}, 10);
    std::vector<ShootInfo> none;
    shooting->OnShoot(&none);
    shooting->OnShoot(nullptr);
    EXPECT_EQ(audio->oneShots, 0);
    EXPECT_EQ(prey->Model()->Hp()->Value(), 10);
    ShootInfo kill;
    kill.success = true;
    kill.prey = prey;
    kill.damage = 10;
    kill.hitInfo.hitWeakPoint = true;
    std::vector<ShootInfo> hits{kill, kill, kill};
    shooting->OnShoot(&hits);
    EXPECT_TRUE(prey->Model()->IsDead());
    EXPECT_EQ(audio->oneShots, 1);
}

TEST_F(ShootingTest, AtTimeScaleOneFifthAShotLeavesEveryTwoAndAHalfRealSeconds) {
    Build(120, Systems::IShootingSystem::AUTO_FIRE);
    Engine::Time::SetTimeScale(0.2f);
    const float start = Engine::Time::unscaledTime();
    std::vector<float> real;
    for (int i = 0; i < 60 * 8; ++i) {
        const auto before = weapon->shots.size();
        shooting->FireOn();
        if (weapon->shots.size() != before) real.push_back(Engine::Time::unscaledTime() - start);
        Engine::Application::Step(1.0f / 60);
    }
    Engine::Time::SetTimeScale(1);
    ASSERT_GE(real.size(), 3u);
    for (std::size_t i = 1; i < real.size(); ++i) EXPECT_NEAR(real[i] - real[i - 1], 2.5f, 5.0f / 60 + 1e-3);
}

TEST_F(ShootingTest, APressAfterAChangeThatLeftTheCountAtTheBurstFiresOnlyAfterARelease) {
    Build(120, 3);
    Hold(120);
    ASSERT_EQ(weapon->shots.size(), 3u);
    auto change = ChangeTo(2);
    Await(change);
    ASSERT_EQ(change.Status(), Engine::TaskStatus::Succeeded);
    EXPECT_FALSE(shooting->IsFireOn());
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
    Engine::Application::Step(1.0f / 60);
    EXPECT_FALSE(previous) << "released through the template system";
    auto current = shooting->Controller();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->transform()->parent(), player->transform());
    EXPECT_EQ(current->transform()->localPosition(), Vector3(0.25f, -0.5f, 0.75f));
    EXPECT_EQ(current->Model(), shooting->Model());
    auto first = current->InstantiateCrosshairForWindow();
    auto second = current->InstantiateCrosshairForWindow();
    ASSERT_TRUE(first);
    EXPECT_NE(first, second);

    Engine::Assets::SetFailure("fixture_crosshair", std::make_exception_ptr(std::runtime_error("no crosshair")));
    auto failing = ChangeTo(5);
    Await(failing);
    Engine::Assets::SetFailure("fixture_crosshair", nullptr);
    EXPECT_EQ(failing.Status(), Engine::TaskStatus::Faulted);
    EXPECT_EQ(shooting->Model()->BurstCount(), 5) << "the new model stays";
}

class CompanionTest : public Engine::Testing::EngineTest {};

TEST_F(CompanionTest, ATrailFliesHalfASecondThenIsParkedAndComesBackClean) {
    auto pool = std::make_shared<Utils::Pool>();
    auto random = std::make_shared<Systems::HuntRandom>(3);
    auto streakTemplate = Engine::SceneObject::Create("Trail");
    streakTemplate->SetActive(false);
    auto streak = streakTemplate->AddComponent<View::RaycastShootTrail>();
    streak->trail = streakTemplate->AddComponent<Engine::TrailRenderer>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto trail = pool->Rent<View::RaycastShootTrail>(streakTemplate);
        ASSERT_TRUE(trail);
        EXPECT_EQ(trail->trail->positionCount(), 0) << "no leftover streak";
        EXPECT_FALSE(trail->trail->enabled());
        trail->random = random;
        trail->Setup({1, 2, 3}, {0, 0, 2});
        const float width = trail->trail->widthMultiplier();
        EXPECT_GE(width, 0.01f);
        EXPECT_LE(width, 0.03f);
        for (int i = 0; i < 15; ++i) Engine::Application::Step(1.0f / 60);
        EXPECT_NEAR(trail->transform()->position().z, 3 + 300 * 0.25f, 1e-2);
        EXPECT_TRUE(trail->sceneObject()->activeSelf());
        for (int i = 0; i < 16; ++i) Engine::Application::Step(1.0f / 60);
        EXPECT_FALSE(trail->sceneObject()->activeSelf());
    }

    auto particleTemplate = Engine::SceneObject::Create("Particles");
    particleTemplate->SetActive(false);
    auto particleTrail = particleTemplate->AddComponent<View::ParticleShootTrail>();
    particleTrail->particles = particleTemplate->AddComponent<Engine::ParticleSystem>();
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
    EXPECT_EQ(info.ToString(), "id: wolf success: True damage: 12.5 weakpoint: False");
}


TEST_F(CompanionTest, TheRecoilKickReturnsOverItsDuration) {
    auto root = Engine::SceneObject::Create("Weapon");
    auto visual = Engine::SceneObject::Create("Visual", root->transform());
    auto kick = root->AddComponent<Controllers::ShotImpulseController>();
    kick->weaponVisualModel = visual;
    kick->Impulse(2, 0.5f);
    EXPECT_NEAR(visual->transform()->localPosition().z, -0.2f, 1e-5);
    Frames(15, 1.0f / 60);
    EXPECT_NEAR(visual->transform()->localPosition().z, -0.1f, 1e-3);
    Frames(20, 1.0f / 60);
    EXPECT_NEAR(visual->transform()->localPosition().z, 0, 1e-5);
    EXPECT_FALSE(kick->Impulsed());
    kick->Impulse(2, INFINITY);
    Frames(1, 1.0f / 60);
    EXPECT_NEAR(visual->transform()->localPosition().z, 0, 1e-5);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
