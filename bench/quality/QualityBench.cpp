// The quality manager and the material replacer at scene sizes. Five repeats in one run; the summary
// at the end uses their medians.
//
// Registration: a scene of N objects with a renderer and a quality handler (every tenth a render
// scale handler of order 100, so new registrations land between orders) is loaded while a level is
// set, then the level changes once. The same scene with a plain behaviour in place of each handler is
// the baseline; (load - baseline) / N is the cost of one registration, at 500 and 5,000 handlers.
//
// Replacer: 10,000 renderers of three materials each (one matched by identity, one by shader name,
// one by no rule) under one replacer with 20 rules of both kinds, switched between Low and Ultra:
// the time of one switch and the live materials after it, which must not grow.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Material.h"
#include "engine/render/PipelineAsset.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "quality/MaterialQualityReplacer.h"
#include "quality/QualityManager.h"
#include "quality/RendererVisibilityQuality.h"
#include "quality/ResolutionQuality.h"

namespace {

using namespace ZEV::Rendering::Quality;
using Clock = std::chrono::steady_clock;
using Engine::Ref;
using Engine::SceneObject;

// Takes the handler's place in the baseline scene, so both scenes have the same number of objects,
// renderers and components, and the difference in load time comes down to the handlers.
class Plain : public Engine::Behaviour {
public:
    ENGINE_DERIVED_FIELDS(Plain, Engine::Behaviour)
};

// duration<double> with its default period counts seconds with a fraction, the unit
// SetIterationTime expects: 1.5 ms comes out as 0.0015.
double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// Builds the content of "Level" during the timed load, so creating the objects and renderers
// counts in both variants and cancels out when the baseline is subtracted.
void Scene(int count, bool handlers) {
    for (int i = 0; i < count; ++i) {
        auto object = SceneObject::Create("Prop");
        object->AddComponent<Engine::MeshRenderer>();
        // With handlers, indexes 9, 19, 29 and so on get a ResolutionQuality: 50 of 500 objects,
        // or 500 of 5,000. The others get a RendererVisibilityQuality.
        if (!handlers)
            object->AddComponent<Plain>();
        else if (i % 10 == 9)
            object->AddComponent<ResolutionQuality>();
        else
            object->AddComponent<RendererVisibilityQuality>()->low = false;
    }
}

// Times the load and the level change as two adjacent spans that share the middle time stamp. The
// iteration time is their sum; the counters keep them apart, and the summary reads only the
// counters.
void LoadScene(benchmark::State& state, bool handlers) {
    const int count = static_cast<int>(state.range(0));
    double load = 0, change = 0;
    for (auto _ : state) {
        // Each iteration starts from a reset application and sets up its own pipeline and manager.
        // All of this comes before the first time stamp, so manual timing leaves it out.
        Engine::Application::ResetForTests();
        Engine::GraphicsSettings::SetDefaultRenderPipeline(Engine::Object::Create<Engine::ForwardPipelineAsset>());
        SceneObject::Create("Quality")->AddComponent<QualityManager>();
        // Must come before the load, so that the handlers arrive while a level is set. It also
        // differs from the Low set below, which makes that call a real change.
        QualityManager::SetCurrentLevel(QualityLevel::Ultra);
        Engine::SceneManager::AddBuildScene("Level", [count, handlers] { Scene(count, handlers); });

        const auto start = Clock::now();
        Engine::SceneManager::LoadScene("Level", Engine::LoadSceneMode::Additive);
        const auto loaded = Clock::now();
        QualityManager::SetCurrentLevel(QualityLevel::Low);
        const auto changed = Clock::now();
        state.SetIterationTime(Seconds(start, changed));
        load += Seconds(start, loaded);
        change += Seconds(loaded, changed);
    }
    // The sums are averaged here because plain counters are reported as they stand: 0.004 s over 2
    // iterations gives 2,000 us.
    const double n = static_cast<double>(state.iterations());
    state.counters["load_us"] = load / n * 1e6;
    state.counters["change_us"] = change / n * 1e6;
    // In the baseline this is the number of plain behaviours. The summary divides by the value
    // from the run with handlers.
    state.counters["handlers"] = count;
    Engine::Application::ResetForTests();
}

void BM_LoadWithHandlers(benchmark::State& state) { LoadScene(state, true); }
void BM_LoadBaseline(benchmark::State& state) { LoadScene(state, false); }
// Manual time makes the library use the span given to SetIterationTime. Only the aggregates of the
// five repeats are reported, and SummaryReporter picks the median from them.
BENCHMARK(BM_LoadWithHandlers)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadBaseline)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// Registration alone: the same handlers, made disabled, registered one by one while a level is set.
void BM_Register(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Application::ResetForTests();
    Engine::GraphicsSettings::SetDefaultRenderPipeline(Engine::Object::Create<Engine::ForwardPipelineAsset>());
    SceneObject::Create("Quality")->AddComponent<QualityManager>();
    QualityManager::SetCurrentLevel(QualityLevel::Ultra);
    // Filled before timing, so the measured loop does nothing but walk this vector and call
    // Register.
    std::vector<Ref<IQualityLevelHandler>> handlers;
    for (int i = 0; i < count; ++i) {
        auto object = SceneObject::Create("Prop");
        object->AddComponent<Engine::MeshRenderer>();
        Ref<AbstractQualityLevelHandler> handler;
        if (i % 10 == 9)
            handler = object->AddComponent<ResolutionQuality>();
        else
            handler = object->AddComponent<RendererVisibilityQuality>();
        // Disabled before the measured loop, so that the registrations timed there are the
        // explicit Register calls.
        handler->SetEnabled(false);
        handlers.push_back(Ref<IQualityLevelHandler>(handler.get()));
    }
    for (auto _ : state) {
        // One iteration time covers the registration of all handlers, not of one; the summary
        // divides it by the count. Unregistering and the frame step come after the time is taken,
        // and they let the next iteration register the same handlers again.
        const auto start = Clock::now();
        for (const auto& handler : handlers) QualityManager::Register(handler);
        state.SetIterationTime(Seconds(start, Clock::now()));
        for (const auto& handler : handlers) QualityManager::Unregister(handler);
        Engine::Application::Step(0.02f); // the queue of the delayed pass goes
    }
    state.counters["handlers"] = count;
    Engine::Application::ResetForTests();
}
// The summary multiplies this time by 1,000 to get nanoseconds, so the unit here and that factor
// must change together.
BENCHMARK(BM_Register)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

constexpr int kRenderers = 10000;
// Gives 20 rules in all, and also the length of each of the three material lists, which keeps the
// index i % kRulesOfEachKind in range.
constexpr int kRulesOfEachKind = 10;

void BM_ReplacerSwitch(benchmark::State& state) {
    Engine::Application::ResetForTests();
    SceneObject::Create("Quality")->AddComponent<QualityManager>();
    std::vector<Ref<Engine::Material>> identityMatched, shaderMatched, unmatched;
    std::vector<MaterialQualityReplacer::Rule> rules;
    std::unordered_set<Ref<Engine::Material>> live; // every material there is, pruned as they go
    // Makes a new material on every call, even for a shader name used before, and records it in
    // the live set. The loop below calls it eight times per round, so 80 materials exist before
    // the first switch.
    auto make = [&live](const std::string& shader) {
        auto m = Engine::Material::Create(Engine::Shader::Find(shader));
        live.insert(m);
        return m;
    };
    for (int k = 0; k < kRulesOfEachKind; ++k) {
        const std::string id = std::to_string(k);
        identityMatched.push_back(make("Standard"));
        // Matched by identity: the rule names the very material that the renderers get.
        rules.push_back({false, identityMatched.back(), make("Standard"), make("Mobile")});
        shaderMatched.push_back(make("Lit " + id));
        // Matched by shader name: the rule's source is a separate material with the same shader as
        // the renderers' one, so comparing identities would not find it.
        rules.push_back({true, make("Lit " + id), make("Lit " + id), make("Simple Lit " + id)});
        unmatched.push_back(make("Plain"));
    }
    auto root = SceneObject::Create("World");
    std::vector<Ref<Engine::MeshRenderer>> renderers;
    for (int i = 0; i < kRenderers; ++i) {
        auto renderer = SceneObject::Create("Mesh", root->transform())->AddComponent<Engine::MeshRenderer>();
        // The same k picks all three materials, so there are ten different sets, each shared by
        // 1,000 renderers.
        const int k = i % kRulesOfEachKind;
        renderer->SetSharedMaterials({identityMatched[k], shaderMatched[k], unmatched[k]});
        renderers.push_back(renderer);
    }
    auto holder = SceneObject::Create("Replacer");
    // Kept inactive while the rules and targets are filled in, so the replacer becomes active with
    // both in place.
    holder->SetActive(false);
    auto replacer = holder->AddComponent<MaterialQualityReplacer>();
    replacer->rules = rules;
    replacer->targets = {root};
    holder->SetActive(true);

    // Drops the dead materials, then adds those now on the renderers, which is how materials not
    // made by the lambda above get in. A material that has left the renderers but is still alive
    // stays counted, so replacements piling up over the switches would show as growth.
    auto count = [&] {
        std::erase_if(live, [](const Ref<Engine::Material>& m) { return !m.alive(); });
        for (const auto& r : renderers) live.insert(r->sharedMaterials().begin(), r->sharedMaterials().end());
        return static_cast<double>(live.size());
    };
    // The first switch happens outside the timing and gives the count that later ones are compared
    // with.
    QualityManager::SetCurrentLevel(QualityLevel::Low);
    const double afterFirst = count();
    bool low = true;
    double highest = afterFirst;
    for (auto _ : state) {
        // Starts from Low, so the first timed switch goes to Ultra. The 20 fixed iterations then
        // hold ten switches each way, and the mean time weighs both directions equally.
        low = !low;
        const auto start = Clock::now();
        QualityManager::SetCurrentLevel(low ? QualityLevel::Low : QualityLevel::Ultra);
        state.SetIterationTime(Seconds(start, Clock::now()));
        // Counted after the time is taken, since it walks all the renderers.
        highest = std::max(highest, count());
    }
    state.counters["live_after_first"] = afterFirst;
    state.counters["live_highest"] = highest;
    Engine::Application::ResetForTests();
}
BENCHMARK(BM_ReplacerSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// Prints the usual console output and keeps the medians on the side, for a summary that combines
// several benchmarks.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            std::map<std::string, double> values;
            for (const auto& [name, counter] : run.counters) values[name] = counter.value;
            values["time"] = run.GetAdjustedRealTime(); // in the benchmark's unit
            // The key is the function name, a slash and the arguments, as in "BM_Register/500". A
            // benchmark without arguments keeps the trailing slash, which the replacer lookup in
            // Finalize relies on.
            medians[run.run_name.function_name + "/" + run.run_name.args] = values;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::cout << "\nmedians of 5:\n";
        double perRegistration[2] = {0, 0};
        int slot = 0;
        for (const char* size : {"500", "5000"}) {
            const auto with = medians.find(std::string("BM_LoadWithHandlers/") + size);
            const auto base = medians.find(std::string("BM_LoadBaseline/") + size);
            const auto alone = medians.find(std::string("BM_Register/") + size);
            // A size is left out unless all three of its benchmarks ran, for example under a
            // filter flag.
            if (with == medians.end() || base == medians.end() || alone == medians.end()) continue;
            const double n = with->second["handlers"];
            // The time is in microseconds for all n handlers: 1,000 us for 5,000 handlers is 200
            // ns each.
            perRegistration[slot] = alone->second["time"] * 1000 / n; // ns
            std::cout << "  " << size << " handlers: scene load " << with->second["load_us"] << " us (with plain behaviours "
                      << base->second["load_us"] << " us); " << perRegistration[slot]
                      << " ns per registration alone; one level change " << with->second["change_us"] << " us ("
                      << with->second["change_us"] / n * 1000 << " ns per handler)\n";
            ++slot;
        }
        // Needs both sizes, so that slot 0 is 500 and slot 1 is 5,000. A ratio near 1 means the
        // cost of one registration does not grow with the number of handlers.
        if (perRegistration[0] > 0 && slot == 2)
            std::cout << "  per registration, 5,000 / 500: " << perRegistration[1] / perRegistration[0] << "\n";
        const auto replacer = medians.find("BM_ReplacerSwitch/");
        if (replacer != medians.end())
            std::cout << "  replacer, 10,000 renderers x 3 materials x 20 rules: " << replacer->second["time"]
                      << " ms per switch; live materials " << replacer->second["live_after_first"]
                      << " after the first switch, at most " << replacer->second["live_highest"] << " after\n";
    }

private:
    std::map<std::string, std::map<std::string, double>> medians;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
