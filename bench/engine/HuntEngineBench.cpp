// The hunt's engine services under load, with heap allocations counted:
//   - ray casts among 1,000 (and 100) colliders of every shape at random in a 200-unit cube, 10,000
//     random rays of length 100, through the collider tree and through a brute-force loop over every
//     collider with the same exact tests (answers checked equal before timing); sphere overlaps;
//   - a hunt-sized frame: 20 prey (11 kinematic capsule bodies, 3 weak-point spheres and a body
//     capsule each) moved every frame, 40 static boxes, 30 bullets in flight, one fixed step a frame;
//   - behaviour-tree ticks of 50 prey trees of the default shape built from generic nodes, against 50
//     ticks of a single tree.
// The ratios at the end compare them in the same run: medians of 5 repeats, interleaved, by default.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ai/BehaviourTreeBuilder.h"
#include "engine/app/Application.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "bench/CountingAllocator.h"
#include "bench/MedianReporter.h"

using Bench::allocations;

namespace {

using namespace Engine;

constexpr int kRays = 10000;
constexpr float kRayLength = 100;

struct RayScene {
    explicit RayScene(int colliders) {
        Application::ResetForTests();
        Random random(7);
        auto inCube = [&] { return Vector3(random.Range(-100.0f, 100.0f), random.Range(-100.0f, 100.0f), random.Range(-100.0f, 100.0f)); };
        for (int i = 0; i < colliders; ++i) {
            auto object = SceneObject::Create("c");
            object->transform()->SetPosition(inCube());
            object->transform()->SetRotation(random.rotation());
            switch (i % 3) {
            case 0: object->AddComponent<SphereCollider>()->SetRadius(random.Range(0.5f, 3.0f)); break;
            case 1: object->AddComponent<BoxCollider>()->SetSize({random.Range(0.5f, 4.0f), random.Range(0.5f, 4.0f), random.Range(0.5f, 4.0f)}); break;
            case 2: {
                auto capsule = object->AddComponent<CapsuleCollider>();
                capsule->SetRadius(random.Range(0.3f, 1.5f));
                capsule->SetHeight(random.Range(1.0f, 6.0f));
                break;
            }
            }
            all.push_back(object->GetComponent<Collider>().get());
        }
        for (int i = 0; i < kRays; ++i) {
            origins.push_back(inCube());
            directions.push_back(random.onUnitSphere());
        }
    }
    ~RayScene() { Application::ResetForTests(); }

    // The nearest hit by testing every collider, first registered on ties; the direction normalised
    // as Physics::Raycast does, so the answers are bit for bit the same.
    Collider* BruteForce(int i, float& distance) const {
        Collider* found = nullptr;
        float best = kRayLength;
        Vector3 direction = directions[static_cast<std::size_t>(i)];
        direction = direction / direction.magnitude();
        for (Collider* c : all) {
            float t;
            Vector3 n;
            if (c->worldShape().Raycast(origins[static_cast<std::size_t>(i)], direction, best, t, n) &&
                (!found || t < best)) {
                best = t;
                found = c;
            }
        }
        distance = best;
        return found;
    }

    std::vector<Collider*> all;
    std::vector<Vector3> origins, directions;
};

int Mismatches(const RayScene& scene) {
    int mismatches = 0;
    for (int i = 0; i < kRays; ++i) {
        RaycastHit hit;
        bool found = Physics::Raycast(scene.origins[static_cast<std::size_t>(i)], scene.directions[static_cast<std::size_t>(i)], hit, kRayLength);
        float distance;
        Collider* expected = scene.BruteForce(i, distance);
        if (found != (expected != nullptr) || (found && (hit.collider().get() != expected || hit.distance() != distance)))
            ++mismatches;
    }
    return mismatches;
}

void BM_RaycastTree(benchmark::State& state) {
    RayScene scene(static_cast<int>(state.range(0)));
    state.counters["mismatches"] = Mismatches(scene);
    RaycastHit hit;
    int i = 0, hits = 0;
    Physics::Raycast(scene.origins[0], scene.directions[0], hit, kRayLength); // warm
    const std::size_t before = allocations;
    for (auto _ : state) {
        hits += Physics::Raycast(scene.origins[static_cast<std::size_t>(i)], scene.directions[static_cast<std::size_t>(i)], hit, kRayLength);
        i = (i + 1) % kRays;
    }
    state.counters["allocs/cast"] = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastTree)->Arg(100)->Arg(1000)->Unit(benchmark::kNanosecond);

void BM_RaycastBruteForce(benchmark::State& state) {
    RayScene scene(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        float distance;
        benchmark::DoNotOptimize(scene.BruteForce(i, distance));
        i = (i + 1) % kRays;
    }
}
BENCHMARK(BM_RaycastBruteForce)->Arg(1000)->Unit(benchmark::kNanosecond);

void BM_OverlapSphere(benchmark::State& state) {
    RayScene scene(1000);
    std::array<Ref<Collider>, 20> results;
    int i = 0;
    Physics::OverlapSphere(scene.origins[0], 10, results); // warm
    const std::size_t before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::OverlapSphere(scene.origins[static_cast<std::size_t>(i)], 10, results));
        i = (i + 1) % kRays;
    }
    state.counters["allocs/overlap"] = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kNanosecond);

struct HuntScene {
    HuntScene() {
        Application::ResetForTests();
        for (int p = 0; p < 20; ++p) {
            auto prey = SceneObject::Create("prey");
            prey->transform()->SetPosition({static_cast<float>(p % 5) * 8 - 16, 0, 20 + static_cast<float>(p / 5) * 8});
            prey->AddComponent<CapsuleCollider>()->SetHeight(2);
            for (int b = 0; b < 11; ++b) {
                auto bone = SceneObject::Create("bone", prey->transform());
                bone->transform()->SetLocalPosition({0, 0.2f * static_cast<float>(b), 0});
                auto capsule = bone->AddComponent<CapsuleCollider>();
                capsule->SetRadius(0.15f);
                capsule->SetHeight(0.6f);
                bone->AddComponent<Rigidbody>()->SetIsKinematic(true);
            }
            for (int w = 0; w < 3; ++w) {
                auto weak = SceneObject::Create("weak", prey->transform());
                weak->transform()->SetLocalPosition({0.3f * static_cast<float>(w - 1), 1.5f, 0.3f});
                weak->AddComponent<SphereCollider>()->SetRadius(0.1f);
            }
            prey_.push_back(prey->transform());
        }
        for (int b = 0; b < 40; ++b) {
            auto box = SceneObject::Create("box");
            box->transform()->SetPosition({static_cast<float>(b % 8) * 10 - 35, -1, static_cast<float>(b / 8) * 10});
            box->AddComponent<BoxCollider>()->SetSize({4, 1, 4});
        }
        for (int i = 0; i < 30; ++i) {
            auto bullet = SceneObject::Create("bullet");
            bullet->AddComponent<SphereCollider>()->SetRadius(0.05f);
            auto body = bullet->AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            bullets_.push_back(body);
        }
        Respawn();
        Frame();
    }
    ~HuntScene() { Application::ResetForTests(); }
    // Bullets fly from the player over the prey's heads (they do not stop within a run).
    void Respawn() {
        for (std::size_t i = 0; i < bullets_.size(); ++i) {
            bullets_[i]->SetPosition({static_cast<float>(i % 10) * 4 - 20, 5 + static_cast<float>(i / 10), 0});
            bullets_[i]->SetVelocity({0, 0, 300});
        }
    }
    void MovePrey() {
        ++frame_;
        float sway = static_cast<float>(frame_ % 100) * 0.01f;
        for (const auto& p : prey_) p->SetPosition(p->position() + Vector3(sway - 0.5f, 0, 0) * 0.02f);
        if (frame_ % 5 == 0) Respawn();
    }
    void Frame() {
        MovePrey();
        Application::Step(0.02f);
    }
    std::vector<Ref<Transform>> prey_;
    std::vector<Ref<Rigidbody>> bullets_;
    int frame_ = 0;
};

void BM_HuntFrame(benchmark::State& state) {
    HuntScene scene;
    for (int i = 0; i < 10; ++i) scene.Frame(); // warm
    const std::size_t before = allocations;
    for (auto _ : state) scene.Frame();
    state.counters["allocs/frame"] = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HuntFrame)->Unit(benchmark::kMicrosecond);

// The fixed step alone, the prey moved before each: its wall time and the share of each phase (the
// refit of the moved colliders, the bodies' sweeps, the joints and reports), timed by hand so that
// moving the prey and pausing the timers are not counted.
void BM_HuntPhysicsStep(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    HuntScene scene;
    for (int i = 0; i < 10; ++i) scene.Frame(); // warm
    auto& world = detail::PhysicsWorld::Get();
    double refit = 0, sweeps = 0, joints = 0;
    const std::size_t before = allocations;
    for (auto _ : state) {
        scene.MovePrey();
        const auto t0 = Clock::now();
        world.StepRefit();
        const auto t1 = Clock::now();
        world.StepBodies(0.02f);
        const auto t2 = Clock::now();
        world.StepJoints();
        const auto t3 = Clock::now();
        refit += std::chrono::duration<double>(t1 - t0).count();
        sweeps += std::chrono::duration<double>(t2 - t1).count();
        joints += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["allocs/step"] = static_cast<double>(allocations - before) / n;
    state.counters["refit us"] = refit / n * 1e6;
    state.counters["sweeps us"] = sweeps / n * 1e6;
    state.counters["joints us"] = joints / n * 1e6;
}
BENCHMARK(BM_HuntPhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Part of the default prey tree's shape, from generic nodes: dead check, guarded patrol (idle or walk),
// rush (scream, move, attack).
std::shared_ptr<BehaviourTree> PreyTree(const bool& rush) {
    BehaviourTreeBuilder b({});
    b.Selector("selector").Condition("IsDead", [] { return false; });
    b.Decorator("NotRush", [&rush](BehaviourNode& child) { return rush ? NodeStatus::Failure : child.Update(); });
    b.Selector("Patrol");
    b.Sequence().RandomChance(1, 5, "RollIdle");
    b.Sequence("Idle").WaitTime(3).WaitTime(1.5f).ReturnSuccess().Sequence().RandomChance(2, 3, "RollLookAtPlayer");
    b.Condition("CanLookAtPlayer", [] { return true; }).WaitTime(2, "LookingAtPlayer").End().End().WaitTime(1).End();
    b.End();
    b.Sequence().Do("", [] { return NodeStatus::Success; }).WaitTime(3, "FollowThePath").End();
    b.End().End();
    b.Sequence("Rush").Selector().Condition("NotScreaming", [] { return true; }).End();
    b.Do("MoveToTarget", [] { return NodeStatus::Success; }).Do("AttackTheTarget", [] { return NodeStatus::Continue; });
    b.End().End();
    return b.Build();
}

void BM_TreeTicks50(benchmark::State& state) {
    Application::ResetForTests();
    Application::Step(1.0f / 60);
    bool rush = false;
    std::vector<std::shared_ptr<BehaviourTree>> trees;
    for (int i = 0; i < 50; ++i) trees.push_back(PreyTree(rush));
    for (int i = 0; i < 100; ++i)
        for (auto& t : trees) t->Tick();
    const std::size_t before = allocations;
    for (auto _ : state)
        for (auto& t : trees) benchmark::DoNotOptimize(t->Tick());
    state.counters["allocs/50 ticks"] = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TreeTicks50)->Unit(benchmark::kNanosecond);

void BM_SingleTreeTicks50(benchmark::State& state) {
    Application::ResetForTests();
    Application::Step(1.0f / 60);
    bool rush = false;
    auto tree = PreyTree(rush);
    for (int i = 0; i < 100; ++i) tree->Tick();
    for (auto _ : state)
        for (int i = 0; i < 50; ++i) benchmark::DoNotOptimize(tree->Tick());
}
BENCHMARK(BM_SingleTreeTicks50)->Unit(benchmark::kNanosecond);

class RatioReporter : public MedianReporter {
public:
    bool rayGrowthWithin = true;

    void Finalize() override {
        ConsoleReporter::Finalize();
        auto t = [&](const char* name) { return Time(name); };
        double tree1000 = t("BM_RaycastTree/1000"), tree100 = t("BM_RaycastTree/100"), brute = t("BM_RaycastBruteForce/1000");
        if (tree1000 > 0) {
            std::cout << "ray cast, brute force / tree at 1,000 colliders: " << brute / tree1000 << " (at least 10)\n";
            // Rays that miss enter wide nodes growing as the cube root of the count (10^(1/3) = 2.15);
            // the limit is that bound with 10% to spare.
            const double growth = tree1000 / tree100;
            rayGrowthWithin = growth <= 2.4;
            std::cout << "ray cast, 1,000 colliders / 100 colliders: " << growth << " (limit 2.4) "
                      << (rayGrowthWithin ? "ok" : "OVER") << "\n";
        }
        if (double frame = t("BM_HuntFrame"); frame > 0)
            std::cout << "hunt frame, simulated 0.02 s / wall time of the frame: " << 0.02e9 / frame << "\n";
        if (double step = t("BM_HuntPhysicsStep/manual_time"); step > 0) {
            std::cout << "hunt physics step, simulated 0.02 s / wall time: " << 0.02e9 / step << " (at least 2,000)\n";
            auto c = [&](const char* counter) { return Counter("BM_HuntPhysicsStep/manual_time", counter); };
            std::cout << "hunt physics step split (us): refit " << c("refit us") << ", sweeps " << c("sweeps us")
                      << ", joints " << c("joints us") << "\n";
        }
        if (double ticks = t("BM_TreeTicks50"); ticks > 0) {
            std::cout << "tree ticks, 60 Hz frame / 50 ticks: " << (1e9 / 60) / ticks << " (at least 5,000)\n";
            std::cout << "tree ticks, 50 trees / 50 ticks of one tree: " << ticks / t("BM_SingleTreeTicks50") << " (at most 1.2)\n";
        }
    }

};

} // namespace

int main(int argc, char** argv) {
    // Medians of 5 repeats by default, the repeats of all benchmarks run in a shuffled order, so that
    // a change in the shared machine's load reaches both sides of a ratio alike; flags given win.
    InitializeBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.rayGrowthWithin ? EXIT_SUCCESS : EXIT_FAILURE;
}
