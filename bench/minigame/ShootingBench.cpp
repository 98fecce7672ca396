// The shooting system's hot paths with the minigame tests' fixture prey (a body, two hit colliders and
// a weak point each), medians of 5 repeats:
// - automatic raycast fire into a field of 50 prey, one shot a frame at 60 frames a second, the camera
//   turned onto the next prey before each shot so every shot lands: time and heap allocations per
//   shot (the trigger call: rate of fire, ray, the prey's hit, damage, scoring, the trail);
// - an explosion overlapping 20 prey, its hits applied by the shooting system: time and heap
//   allocations per impact.
// The prey have no slow-down on hit and never reach a stun, so no hit starts a timer: once warm both
// must allocate nothing. The explosion has no effect template (parking an effect later waits on a
// timer of its own).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/context/TemplateSystem.h"
#include "minigame/flow/ScoringSystem.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/ExplosiveBullet.h"
#include "minigame/shooting/ShootingSystem.h"
#include "minigame/shooting/ShootTrail.h"
#include "minigame/tests/support/PreyFixture.h"

#include "bench/CountingAllocator.h"

using Bench::allocations;

namespace {

using namespace Tarsk;
using Clock = std::chrono::steady_clock;
using Engine::Vector3;
using WeaponContent = Content::Model::Weapons::WeaponContentModel;

constexpr int kFieldPrey = 50;
constexpr std::size_t kBlastPrey = 20;
constexpr float kFrame = 1.0f / 60;

class World : public Minigame::Testing::PreyTest {
public:
    void TestBody() override {}
    void Start() {
        SetUp();
        // Hits start no timer: no slow-down, no stun, and the prey outlive every shot.
        configureContent = [](Content::Model::Animals::PreyContentModel& c) {
            c.slowDownOnHitDuration = 0;
            c.slowDownPercentOnHit = 0;
            c.minStaggerForStun = std::numeric_limits<float>::max();
        };
    }
    void Stop() { TearDown(); }
    using HuntTest::pool;
    using PreyTest::camera;

    std::shared_ptr<Systems::ShootingSystem> shooting;
    std::vector<Engine::Ref<Controllers::PreyController>> field;

    void Populate(int count, float spacing) {
        Ground({0, 0, -20});
        for (auto* event : {&sfx->attack, &sfx->idle, &sfx->dead, &sfx->alert})
            static_cast<Minigame::Testing::RecordingSound&>(**event).log = nullptr;
        Hunt().SetPhase(Systems::MinigamePhase::Rush);
        for (int i = 0; i < count; ++i) {
            auto prey = MakePrey();
            prey->transform()->SetPosition(
                Vector3(static_cast<float>(i % 10) * spacing, 0, static_cast<float>(i / 10) * spacing));
            // Standing still: a model and no behaviour.
            prey->SetModel(PreyModel(std::numeric_limits<float>::max()));
            field.push_back(prey);
        }
    }

    // The shooting system holding the weapon made by `weaponTemplate`, loaded through the template system.
    void Arm(const std::shared_ptr<WeaponContent>& content, std::function<Engine::Ref<Engine::SceneObject>()> weaponTemplate) {
        content->bundle = Content::Model::AssetBundleEntry("weapons", "bench_weapon");
        content->crosshairIcon = Content::Model::AssetBundleEntry("ui", "bench_crosshair");
        Engine::Assets::RegisterTemplate("bench_weapon", std::move(weaponTemplate));
        Engine::Assets::RegisterAsset("bench_crosshair", Engine::Ref<Engine::Object>(Engine::SceneObject::Create("Crosshair")));
        auto location = std::make_shared<Systems::LocationSystem>(settings);
        location->CameraController = camera;
        context->Add<Systems::LocationSystem>(location);
        context->Add<Systems::TemplateSystem>(std::make_shared<Systems::TemplateSystem>());
        auto scoringSystem = context->Add<Systems::ScoringSystem>(std::make_shared<Systems::ScoringSystem>());
        scoringSystem->Setup(Hunt().ScoringModel(), settings);
        shooting = std::make_shared<Systems::ShootingSystem>(settings);
        shooting->Create(context);
        auto init = shooting->Init();
        auto model = std::make_shared<Model::WeaponModel>(content);
        model->SetCurrentPhase(1, Systems::MinigamePhase::Rush);
        auto change = shooting->Change(model);
        for (int i = 0; i < 60 && !change.IsCompleted(); ++i) Engine::Application::Step(kFrame);
        if (change.Status() != Engine::TaskStatus::Succeeded || !shooting->Controller()) std::abort();
    }

    std::shared_ptr<WeaponContent> MakeContent() {
        auto content = std::make_shared<WeaponContent>(*Minigame::Testing::WeaponContent(scoring));
        content->baseDamage = 10;
        return content;
    }
};

void BM_AutomaticRaycastFire(benchmark::State& state) {
    World world;
    world.Start();
    world.Populate(kFieldPrey, 4);
    auto content = world.MakeContent();
    content->projectileType = Content::Model::Weapons::ProjectileType::Raycast;
    content->burstCount = Systems::IShootingSystem::AUTO_FIRE;
    content->rateOfFire = 7200; // faster than the frames: one shot each frame
    auto trail = Engine::SceneObject::Create("Trail");
    trail->SetActive(false);
    auto streak = trail->AddComponent<View::RaycastShootTrail>();
    streak->trail = trail->AddComponent<Engine::TrailRenderer>();
    world.Arm(content, [trail] {
        auto weapon = Engine::SceneObject::Create("BenchWeapon");
        weapon->AddComponent<Controllers::RaycastWeaponController>()->trail = trail;
        return weapon;
    });

    auto camera = world.camera->transform();
    std::size_t next = 0;
    auto aim = [&] {
        const auto& prey = world.field[next++ % world.field.size()];
        const Vector3 target = prey->transform()->position() + Vector3(0, 1, 0);
        camera->SetRotation(Engine::Quaternion::LookRotation(target - camera->position()));
    };
    // Warm: every prey hit, trails rented and parked, every list grown.
    for (int i = 0; i < 600; ++i) {
        aim();
        world.shooting->FireOn();
        Engine::Application::Step(kFrame);
    }

    double total = 0;
    std::size_t allocs = 0;
    std::int64_t shots = 0, landed = 0;
    for (auto _ : state) {
        aim();
        const float lastShot = world.shooting->Model()->LastShootTimestamp();
        const std::size_t before = allocations;
        const auto start = Clock::now();
        world.shooting->FireOn();
        const auto end = Clock::now();
        allocs += allocations - before;
        total += std::chrono::duration<double, std::micro>(end - start).count();
        if (world.shooting->Model()->LastShootTimestamp() != lastShot) ++shots;
        const auto& ray = world.shooting->Controller()->LastRayHit();
        if (ray.collider() && ray.collider()->template GetComponentInParent<Controllers::PreyController>()) ++landed;
        Engine::Application::Step(kFrame);
    }
    const double n = static_cast<double>(shots ? shots : 1);
    state.counters["shot_us"] = total / n;
    state.counters["allocs/shot"] = static_cast<double>(allocs) / n;
    state.counters["shots/frame"] = static_cast<double>(shots) / static_cast<double>(state.iterations());
    state.counters["landed/shot"] = static_cast<double>(landed) / n;
    world.Stop();
}

void BM_ExplosionOverTwentyPrey(benchmark::State& state) {
    World world;
    world.Start();
    world.Populate(static_cast<int>(kBlastPrey), 0.5f);
    auto content = world.MakeContent();
    content->projectileType = Content::Model::Weapons::ProjectileType::Rocket;
    content->damageRadius = 20;
    content->travelSpeed = 50;
    auto bulletTemplate = Engine::SceneObject::Create("Rocket");
    bulletTemplate->SetActive(false);
    auto body = bulletTemplate->AddComponent<Engine::Rigidbody>();
    bulletTemplate->AddComponent<Engine::SphereCollider>()->SetRadius(0.05f);
    bulletTemplate->AddComponent<Controllers::ExplosiveBullet>()->body = body;
    world.Arm(content, [] {
        auto launcher = Engine::SceneObject::Create("BenchLauncher");
        launcher->AddComponent<Controllers::RaycastWeaponController>();
        return launcher;
    });

    auto bullet = world.pool->Rent<Controllers::ExplosiveBullet>(bulletTemplate);
    bullet->body->SetIsKinematic(true); // it stays where it is set up
    auto shooting = world.shooting;
    std::size_t hits = 0;
    bullet->onImpact.Add([shooting, &hits](const std::vector<Systems::ShootInfo>* infos,
                                           Engine::Ref<Controllers::BulletController>) {
        hits = infos ? infos->size() : 0;
        shooting->OnShoot(infos);
    });
    auto struck = world.field[0]->collider;
    const Vector3 epicentre(1, 1, 0.5f);
    const Engine::Collision collision(struck, {}, Engine::Ref<Engine::SceneObject>(struck->sceneObject()), {0, 0, -50},
                                      {epicentre, {0, 0, -1}, bullet->BaseCollider(), struck});
    auto impact = [&] {
        bullet->Setup(Content::Model::Weapons::ProjectileType::Ballistic, shooting->Model(), world.pool, {0, 1, -10},
                      Engine::Quaternion::identity(), {0, 0, 0});
        // The set-up turned the bullet's collider on; in a hunt the physics steps of its flight bring
        // the collider tree up to date before it strikes, here one query does.
        Engine::RaycastHit unused;
        Engine::Physics::Raycast({0, -100, 0}, {0, -1, 0}, unused, 1);
        const std::size_t before = allocations;
        const auto start = Clock::now();
        bullet->OnCollisionEnter(collision);
        const auto end = Clock::now();
        return std::pair(std::chrono::duration<double, std::micro>(end - start).count(), allocations - before);
    };
    for (int i = 0; i < 200; ++i) impact();
    if (hits != kBlastPrey) std::abort();

    double total = 0;
    std::size_t allocs = 0;
    for (auto _ : state) {
        auto [us, made] = impact();
        total += us;
        allocs += made;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["impact_us"] = total / n;
    state.counters["allocs/impact"] = static_cast<double>(allocs) / n;
    state.counters["hits"] = static_cast<double>(hits);
    world.Stop();
}

BENCHMARK(BM_AutomaticRaycastFire)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Iterations(600);
BENCHMARK(BM_ExplosionOverTwentyPrey)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
