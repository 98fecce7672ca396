// 100 state switches of 30 parameters each, animating for the whole run: the time and heap
// allocations of one frame, through the frame loop (routines, layout and canvas rebuilds included)
// through the same frame with the switches at rest (the baseline), and through the switches' own
// per-frame step alone. The ratios at the end compare their medians in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/scene/SceneObject.h"
#include "mvvm/stateswitch/DefaultStateSwitch.h"

#include "bench/CountingAllocator.h"
#include "bench/MedianReporter.h"

using Bench::allocations;

namespace {

using namespace ZEV::StateSwitch;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

constexpr int kSwitches = 100;
constexpr int kParametersPerSwitch = 30;
constexpr float kFrame = 1.0f / 60;

template <class T>
ZEV::Base::ValueFromRepository<T> Literal(T value) {
    ZEV::Base::ValueFromRepository<T> holder;
    holder.SetValue(value);
    return holder;
}

template <class P, class V>
void Add(std::vector<P>& list, const std::string& target, V off, V on) {
    P parameter;
    parameter.targetName = target;
    parameter.defaultValue = Literal(off);
    parameter.values.Set("0", Literal(off));
    parameter.values.Set("1", Literal(on));
    list.push_back(std::move(parameter));
}

// A card with 30 children, one parameter each over six kinds, animating between "off" and "on".
Engine::Ref<DefaultStateSwitch> MakeSwitch(int index) {
    auto card = Engine::SceneObject::CreateUI("Card" + std::to_string(index));
    card->SetActive(false);
    auto stateSwitch = card->AddComponent<DefaultStateSwitch>();
    auto& data = stateSwitch->data;
    data.states = {"off", "on"};
    data.isNewVersion = true;
    StateAnimation animation;
    animation.time = Literal(1e6f); // never ends within a run
    animation.curve = Literal(Engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
    data.animationLibrary.animations.push_back(animation);
    auto& p = data.parameterLibrary;
    for (int i = 0; i < kParametersPerSwitch; ++i) {
        const std::string name = "part" + std::to_string(i);
        auto part = Engine::SceneObject::CreateUI(name, card->transform());
        part->AddComponent<Engine::Image>();
        part->AddComponent<Engine::CanvasGroup>();
        data.targetLibrary.data.Set(name, part);
        switch (i % 6) {
        case 0: Add(p.localPositions, name, Vector3(0, 0, 0), Vector3(100, 50, 0)); break;
        case 1: Add(p.localScale, name, Vector3(1, 1, 1), Vector3(2, 2, 1)); break;
        case 2: Add(p.anchoredPositions, name, Vector2(0, 0), Vector2(-40, 20)); break;
        case 3: Add(p.graphicColors, name, Color::white(), Color(1, 0.5f, 0, 0.5f)); break;
        case 4: Add(p.canvasGroupAlphas, name, 1.0f, 0.0f); break;
        case 5: Add(p.rectTransformWidths, name, 100.0f, 160.0f); break;
        }
    }
    card->SetActive(true);
    return stateSwitch;
}

struct Scene {
    explicit Scene(bool animate = true) {
        Engine::Application::ResetForTests();
        for (int i = 0; i < kSwitches; ++i) switches.push_back(MakeSwitch(i));
        if (animate)
            for (auto& s : switches) s->ChangeState("on");
        Engine::Application::Step(kFrame); // warm every buffer up
    }
    ~Scene() { Engine::Application::ResetForTests(); }
    std::vector<Engine::Ref<DefaultStateSwitch>> switches;
};

void Report(benchmark::State& state, std::size_t allocationsBefore) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(allocations - allocationsBefore) / frames;
    state.counters["parameters"] = kSwitches * kParametersPerSwitch;
}

void BM_FrameWithAnimatedSwitches(benchmark::State& state) {
    Scene scene;
    const std::size_t before = allocations;
    for (auto _ : state) Engine::Application::Step(kFrame);
    Report(state, before);
}
BENCHMARK(BM_FrameWithAnimatedSwitches)->Unit(benchmark::kMicrosecond);

// The baseline: the same scene with every switch at rest.
void BM_FrameWithIdleSwitches(benchmark::State& state) {
    Scene scene(false);
    const std::size_t before = allocations;
    for (auto _ : state) Engine::Application::Step(kFrame);
    Report(state, before);
}
BENCHMARK(BM_FrameWithIdleSwitches)->Unit(benchmark::kMicrosecond);

// The same interpolation and writes driven from outside, without the frame loop.
void BM_SwitchStepsAlone(benchmark::State& state) {
    Scene scene;
    for (auto& s : scene.switches) s->StartChangeState("off");
    float progress = 0;
    const std::size_t before = allocations;
    for (auto _ : state) {
        progress = progress >= 1 ? 0 : progress + 0.01f;
        for (auto& s : scene.switches) s->UpdateChangeStateProgress(progress);
    }
    Report(state, before);
}
BENCHMARK(BM_SwitchStepsAlone)->Unit(benchmark::kMicrosecond);

class RatioReporter : public MedianReporter {
public:
    void Finalize() override {
        MedianReporter::Finalize();
        const double frame = Time("BM_FrameWithAnimatedSwitches");
        const double idle = Time("BM_FrameWithIdleSwitches");
        const double steps = Time("BM_SwitchStepsAlone");
        if (frame <= 0) return;
        if (idle > 0) std::cout << "animated frame / idle frame: " << frame / idle << "\n";
        if (steps > 0) std::cout << "switch steps / animated frame: " << steps / frame << "\n";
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
    return 0;
}
