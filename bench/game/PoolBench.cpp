// Renting and releasing one template (a few objects, two poolable components) 100,000 times, warm,
// with and without a pending delayed release, beside instantiating and destroying the same template.
// Reports time and allocations per cycle, and the engine's own share of a pooled cycle (deactivate,
// park under another object, take back, activate), which bounds what the pool can save. Medians of five
// interleaved rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/app/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/context/Pool.h"

namespace {

class Poolable : public Engine::Behaviour, public Tarsk::Utils::IPoolableComponent {
public:
    int woken = 0;
    void OnPoolAwake(Tarsk::Utils::Pool&) override { ++woken; }
    ENGINE_DERIVED_FIELDS(Poolable, Engine::Behaviour)
};

Engine::Ref<Engine::SceneObject> MakeTemplate() {
    auto root = Engine::SceneObject::Create("Effect");
    root->AddComponent<Poolable>();
    root->AddComponent<Poolable>();
    Engine::SceneObject::Create("Trail", root->transform());
    Engine::SceneObject::Create("Sparks", root->transform());
    root->SetActive(false);
    return root;
}

struct Result {
    double nanoseconds;
    double allocations;
};

// A frame runs every 100 cycles, untimed, as the game would between spawns: it empties the engine's
// start queue, which otherwise grows with every enable.
template <class Cycle> Result Measure(int cycles, Cycle cycle) {
    for (int i = 0; i < 1000; ++i)
        cycle();
    Engine::Application::Step(0);
    long long allocated = 0;
    std::chrono::steady_clock::duration elapsed{};
    for (int done = 0; done < cycles; done += 100) {
        const long long before = static_cast<long long>(Bench::allocations);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i)
            cycle();
        elapsed += std::chrono::steady_clock::now() - start;
        allocated += static_cast<long long>(Bench::allocations) - before;
        Engine::Application::Step(0);
    }
    return {std::chrono::duration<double, std::nano>(elapsed).count() / cycles,
            static_cast<double>(allocated) / cycles};
}

Result Median(std::vector<Result> runs) {
    std::sort(runs.begin(), runs.end(), [](const Result& a, const Result& b) { return a.nanoseconds < b.nanoseconds; });
    return runs[runs.size() / 2];
}

} // namespace

int main() {
    constexpr int cycles = 100000;
    Engine::Application::ResetForTests();
    auto pool = std::make_shared<Tarsk::Utils::Pool>();
    const Engine::Ref<Engine::SceneObject> effect = MakeTemplate();

    auto item0 = Engine::Object::Instantiate(effect);
    auto parking = Engine::SceneObject::Create("Parking");
    auto pooledCycle = [&] { pool->ReleaseItem(pool->Rent(effect)); };
    auto delayedCycle = [&] {
        auto item = pool->Rent(effect);
        Engine::Task<> pending = pool->DelayedRelease(item, 10);
        pool->ReleaseItem(item);
    };
    auto engineCycle = [&] {
        item0->SetActive(false);
        item0->transform()->SetParent(parking->transform(), true);
        item0->transform()->SetParent({}, false);
        item0->SetActive(true);
    };
    auto freshCycle = [&] {
        auto item = Engine::Object::Instantiate(effect);
        item->SetActive(true);
        Engine::Object::DestroyImmediate(item);
    };
    // The four cycles take turns, five rounds, and each reports its median round, so a slower spell of
    // the machine weighs on all of them alike.
    constexpr int rounds = 5;
    std::vector<Result> pooledRuns, delayedRuns, engineRuns, freshRuns;
    for (int round = 0; round < rounds; ++round) {
        pooledRuns.push_back(Measure(cycles, pooledCycle));
        delayedRuns.push_back(Measure(cycles, delayedCycle));
        engineRuns.push_back(Measure(cycles, engineCycle));
        freshRuns.push_back(Measure(cycles, freshCycle));
    }
    const Result pooled = Median(pooledRuns), delayed = Median(delayedRuns), engineOnly = Median(engineRuns),
                 fresh = Median(freshRuns);
    Engine::Application::ResetForTests();

    std::printf("%-34s %12s %14s\n", "cycle", "ns/cycle", "allocs/cycle");
    std::printf("%-34s %12.0f %14.1f\n", "rent + release (warm)", pooled.nanoseconds, pooled.allocations);
    std::printf("%-34s %12.0f %14.1f\n", "rent + delayed release + release", delayed.nanoseconds,
                delayed.allocations);
    std::printf("%-34s %12.0f %14.1f\n", "instantiate + destroy", fresh.nanoseconds, fresh.allocations);
    std::printf("%-34s %12.0f %14.1f\n", "engine moves alone (no pool)", engineOnly.nanoseconds,
                engineOnly.allocations);
    std::printf("instantiate / pooled: %.1fx (aim: 5x)\n", fresh.nanoseconds / pooled.nanoseconds);
    return EXIT_SUCCESS;
}
