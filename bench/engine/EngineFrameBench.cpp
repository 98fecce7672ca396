// The cost of a frame against what exists and what changes. UI screens of 1,000 and 10,000 objects
// (sections of rows in nested layout groups, each row an image and a label in cells with layout
// elements) are stepped at rest, with one layout element changed per frame, and with 1% of the
// images recoloured per frame: time and heap allocations per frame, and at the end the ratio of the
// large screen to the small one for each (medians of interleaved repeats) against its limit; the
// program fails when one is over. A hunt-like scene of 600 behaviours, 55 of which wait at the
// end of every frame (yield, next frame, one-frame delay by turns), reports its allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

#include "bench/CountingAllocator.h"
#include "bench/MedianReporter.h"

using Bench::allocations;

namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;
constexpr int kRowsPerSection = 20;
// A row: the row, two cells, an image and a label.
constexpr int kObjectsPerRow = 5;

struct Screen {
    explicit Screen(int objects) {
        Application::ResetForTests();
        auto canvas = SceneObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        auto screen = SceneObject::CreateUI("Screen", canvas->transform());
        screen->AddComponent<VerticalLayoutGroup>();
        const int rows = objects / kObjectsPerRow;
        Ref<SceneObject> section;
        for (int r = 0; r < rows; ++r) {
            if (r % kRowsPerSection == 0) {
                section = SceneObject::CreateUI("Section", screen->transform());
                section->AddComponent<VerticalLayoutGroup>()->SetSpacing(2);
            }
            auto row = SceneObject::CreateUI("Row", section->transform());
            row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
            auto iconCell = SceneObject::CreateUI("IconCell", row->transform());
            auto iconSize = iconCell->AddComponent<LayoutElement>();
            iconSize->SetPreferredWidth(40);
            iconSize->SetPreferredHeight(40);
            elements.push_back(iconSize);
            auto icon = SceneObject::CreateUI("Icon", iconCell->transform());
            images.push_back(icon->AddComponent<Image>());
            auto textCell = SceneObject::CreateUI("TextCell", row->transform());
            textCell->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
            auto label = SceneObject::CreateUI("Label", textCell->transform());
            label->AddComponent<TextLabel>()->SetText("Row " + std::to_string(r));
        }
        // Warm every buffer up, including what a changed element and recolouring use.
        for (int i = 0; i < 3; ++i) {
            ChangeOneElement();
            Recolour();
            Application::Step(kFrame);
        }
        for (int i = 0; i < 3; ++i) Application::Step(kFrame);
    }
    ~Screen() { Application::ResetForTests(); }

    void ChangeOneElement() {
        auto& element = elements[next++ % elements.size()];
        element->SetPreferredWidth(element->preferredWidth() == 40 ? 48 : 40);
    }
    void Recolour() {
        const std::size_t count = images.size() / 100;
        for (std::size_t i = 0; i < count; ++i) {
            auto& image = images[next++ % images.size()];
            image->SetColor(image->color() == Color::white() ? Color(1, 0.5f, 0, 1) : Color::white());
        }
    }

    std::vector<Ref<LayoutElement>> elements;
    std::vector<Ref<Image>> images;
    std::size_t next = 0;
};

void Report(benchmark::State& state, std::size_t allocationsBefore) {
    state.counters["allocs/frame"] =
        static_cast<double>(allocations - allocationsBefore) / static_cast<double>(state.iterations());
}

void BM_AtRest(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    const std::size_t before = allocations;
    for (auto _ : state) Application::Step(kFrame);
    Report(state, before);
}
BENCHMARK(BM_AtRest)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_OneElementChanged(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    const std::size_t before = allocations;
    for (auto _ : state) {
        screen.ChangeOneElement();
        Application::Step(kFrame);
    }
    Report(state, before);
}
BENCHMARK(BM_OneElementChanged)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_OnePercentRecoloured(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    const std::size_t before = allocations;
    for (auto _ : state) {
        screen.Recolour();
        Application::Step(kFrame);
    }
    Report(state, before);
}
BENCHMARK(BM_OnePercentRecoloured)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A prey's step each frame.
class Prey : public Behaviour {
public:
    float distance = 0;

protected:
    void Update() override { distance += Time::deltaTime(); }
};

// A prey that also waits for the end of every frame.
class WaitingPrey : public Prey {
public:
    int kind = 0;
    int ends = 0;

protected:
    void Start() override { Watch().Forget(); }

private:
    Task<> Watch() {
        while (isActiveAndEnabled()) {
            switch (kind % 3) {
            case 0: co_await Yield(PlayerLoopTiming::EndOfFrame); break;
            case 1: co_await NextFrame(PlayerLoopTiming::EndOfFrame); break;
            default: co_await Delay(kFrame * 0.5f, DelayType::DeltaTime, PlayerLoopTiming::EndOfFrame); break;
            }
            ++ends;
        }
    }
};

void BM_HuntBehaviours(benchmark::State& state) {
    Application::ResetForTests();
    constexpr int kBehaviours = 600;
    constexpr int kWaiting = 55;
    for (int i = 0; i < kBehaviours; ++i) {
        auto prey = SceneObject::Create("Prey" + std::to_string(i));
        if (i < kWaiting)
            prey->AddComponent<WaitingPrey>()->kind = i;
        else
            prey->AddComponent<Prey>();
    }
    for (int i = 0; i < 3; ++i) Application::Step(kFrame);
    const std::size_t before = allocations;
    for (auto _ : state) Application::Step(kFrame);
    Report(state, before);
    state.counters["behaviours"] = kBehaviours;
    state.counters["waiting"] = kWaiting;
    Application::ResetForTests();
}
BENCHMARK(BM_HuntBehaviours)->Unit(benchmark::kMicrosecond);

// Prints, for each screen scenario, the large screen's time over the small one's (medians of the
// repeats) and both allocation counts, each against its limit with a verdict.
class RatioReporter : public MedianReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::cout << "\n10,000 / 1,000 objects (medians)   time   limit   allocations per frame (1,000 -> 10,000)\n";
        // At rest nothing is laid out or drawn; one element changed lays out its chain only; recolouring
        // 1% redraws ten times as many images on the large screen.
        const Limit limits[] = {{"BM_AtRest", 1.2, true}, {"BM_OneElementChanged", 1.5, true},
                                {"BM_OnePercentRecoloured", 10.0, true}};
        for (const Limit& limit : limits) {
            const std::string small = std::string(limit.name) + "/1000", large = std::string(limit.name) + "/10000";
            const double smallTime = Time(small), largeTime = Time(large);
            if (smallTime <= 0 || largeTime <= 0) continue;
            const double ratio = largeTime / smallTime;
            const double smallAllocations = Counter(small, "allocs/frame");
            const double largeAllocations = Counter(large, "allocs/frame");
            const bool within = ratio <= limit.ratio && (!limit.noAllocations || (smallAllocations == 0 && largeAllocations == 0));
            ok = ok && within;
            std::cout << std::left << std::setw(34) << limit.name << std::right << std::setw(6) << std::fixed
                      << std::setprecision(2) << ratio << "   " << std::setw(5) << std::setprecision(1) << limit.ratio
                      << "   " << std::setprecision(2) << smallAllocations << " -> " << largeAllocations
                      << (limit.noAllocations ? " (limit 0)" : "") << "   " << (within ? "ok" : "OVER") << "\n";
        }
    }

    bool ok = true;

private:
    struct Limit {
        const char* name;
        double ratio;
        bool noAllocations;
    };
};

} // namespace

int main(int argc, char** argv) {
    // Medians of 5 repeats by default, the repeats of all benchmarks run in a shuffled order, so that
    // a change in the shared machine's load reaches both sides of a ratio alike; flags given win.
    InitializeBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
