// The main screen's lure badge with L = 10 and L = 100 lures, one lure element each: every element
// counts the player's L lures with can-upgrade watchers of its own, so one change of the soft currency
// makes about L² can-upgrade evaluations (and L more for the elements' own upgrade markers). Reports
// the time per AddSoftCurrency and the evaluations per change, counted where each evaluation reads the
// content's visible lure levels, and the time per evaluation two ways: changes back to back, and each
// change on caches cleared before it, as when a change comes in a frame whose other work has filled
// them. Back to back, 10 lures' 110 watcher chains stay in the core's own caches and 100 lures' 10,100
// chains (some 4 KB each) do not, so there an evaluation at 100 lures pays for memory and one at 10
// does not; on cleared caches both pay alike and the comparison is of the work itself. The time per
// evaluation should not grow with L: the program exits non-zero when the evaluation on cleared caches
// costs more than 1.2 times at 100 lures what it costs at 10, or when the count is not the one the
// elements are built for.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/DelegateCommand.h"
#include "engine/app/Application.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/ContentSystem.h"
#include "game/context/Context.h"
#include "game/context/ILockitSystem.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerSystem.h"
#include "game/ui/MainscreenLureViewModel.h"

namespace {

using namespace Tarsk;

class BenchLockit : public Systems::System, public virtual Systems::ILockitSystem {
public:
    std::string Language() const override { return "en"; }
    std::string GetLockit(const std::optional<std::string>& id) const override { return id.value_or(""); }
    std::string ProcessText(const std::optional<std::string>& text) const override { return text.value_or(""); }
    Engine::Task<> Load(std::string, std::string) override { return {}; }
};

// Every can-upgrade evaluation of a lure whose level the content lists reads the visible lure levels
// once.
class CountingContentSystem : public Systems::ContentSystem {
public:
    int GetVisibleLureLevels() const override {
        ++evaluations;
        return ContentSystem::GetVisibleLureLevels();
    }
    mutable long long evaluations = 0;
};

class BenchContext : public Context {
public:
    std::shared_ptr<CountingContentSystem> content = std::make_shared<CountingContentSystem>();
    std::shared_ptr<Systems::PlayerSystem> players = std::make_shared<Systems::PlayerSystem>();

protected:
    void AddSignals() override { Signals().Add<Systems::ContentLoadedSignal>(); }
    void AddSystems() override {
        Add<Systems::IContentSystem>(content);
        Add<Systems::ILockitSystem>(std::make_shared<BenchLockit>());
        Add<Systems::IPlayerSystem>(players);
    }
};

template <class T> T Await(Engine::Task<T> task) {
    while (!task.IsCompleted()) Engine::Application::Step(1.0f / 60);
    return task.Result();
}

// The packed content model with `count` copies of the boar, "bench_0" and on: level 1 needs 2 lures
// and 100 SC.
std::string ContentWithPrey(int count) {
    std::ifstream file(std::string(KTVR_SOURCE_DIR) + "/assets/Content/model.json");
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json model = nlohmann::json::parse(text.str());
    const nlohmann::json boar = model.at("prey").at("boar");
    for (int i = 0; i < count; ++i) {
        std::string id = "bench_";
        id += std::to_string(i);
        nlohmann::json prey = boar;
        prey["id"] = id;
        model["prey"][id] = std::move(prey);
    }
    return model.dump();
}

struct Result {
    double nanosecondsPerChange;
    double evaluationsPerChange;
};

// Writes a buffer larger than the caches, so the next change finds none of the watchers there.
void ClearCaches() {
    static std::vector<char> buffer(64 << 20);
    for (std::size_t i = 0; i < buffer.size(); i += 64) ++buffer[i];
}

// With `cold`, the caches are cleared before each change (outside the timing), as when one change
// comes in a frame whose other work has filled them.
Result Measure(int lures, int changes, bool cold) {
    Engine::Application::ResetForTests();
    auto context = std::make_shared<BenchContext>();
    context->Create(nullptr);
    Await(context->content->LoadLocal(ContentWithPrey(lures)));
    Await(context->Init());

    auto player = std::make_shared<Model::PlayerModel>();
    player->SetContent(context->content->Content());
    std::vector<std::string> ids;
    for (int i = 0; i < lures; ++i) {
        ids.push_back("bench_" + std::to_string(i));
        player->AddLure(ids.back(), 2);
    }
    player->AddSoftCurrency(150);
    context->players->Load(player);

    auto command = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        context, [](const std::shared_ptr<const void>&) {});
    std::vector<std::shared_ptr<ViewModels::MainscreenLureViewModel>> elements;
    for (const auto& id : ids) {
        elements.push_back(
            std::make_shared<ViewModels::MainscreenLureViewModel>(context, player->GetLureModel(id), command));
        elements.back()->On();
    }
    for (const auto& element : elements)
        if (element->NotificationAmount()->Value() != std::to_string(lures)) {
            std::fprintf(stderr, "an element of %d lures counts %s\n", lures,
                         element->NotificationAmount()->Value().c_str());
            std::exit(EXIT_FAILURE);
        }

    // Up and down by one: every lure stays upgradable, every watcher evaluates again.
    for (int i = 0; i < 10; ++i) context->players->AddSoftCurrency(i % 2 ? -1 : 1);
    context->content->evaluations = 0;
    std::chrono::steady_clock::duration elapsed{};
    if (cold) {
        for (int i = 0; i < changes; ++i) {
            ClearCaches();
            const auto start = std::chrono::steady_clock::now();
            context->players->AddSoftCurrency(i % 2 ? -1 : 1);
            elapsed += std::chrono::steady_clock::now() - start;
        }
    } else {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < changes; ++i) context->players->AddSoftCurrency(i % 2 ? -1 : 1);
        elapsed = std::chrono::steady_clock::now() - start;
    }
    const Result result{std::chrono::duration<double, std::nano>(elapsed).count() / changes,
                        static_cast<double>(context->content->evaluations) / changes};

    for (const auto& element : elements) element->Off();
    elements.clear();
    Await(context->Stop());
    Engine::Application::ResetForTests();
    return result;
}

struct Row {
    Result warm;
    Result cold;
};

Result Best(int lures, int changes, bool cold, int runs) {
    Result best = Measure(lures, changes, cold);
    for (int run = 1; run < runs; ++run) {
        const Result again = Measure(lures, changes, cold);
        if (again.nanosecondsPerChange < best.nanosecondsPerChange) best = again;
    }
    return best;
}

double PerEvaluation(const Result& result) {
    return result.nanosecondsPerChange / result.evaluationsPerChange;
}

} // namespace

int main() {
    const int sizes[] = {10, 100};
    Row rows[2];
    for (int i = 0; i < 2; ++i) {
        // Back to back: about 200,000 evaluations a run (200 changes at least), the best of five runs.
        rows[i].warm = Best(sizes[i], std::max(200, 200000 / (sizes[i] * sizes[i])), false, 5);
        // Each change on cleared caches: about 40,000 evaluations a run, the best of three.
        rows[i].cold = Best(sizes[i], std::max(4, 40000 / (sizes[i] * sizes[i])), true, 3);
    }
    bool ok = true;
    std::printf("%-6s %16s %16s %12s %16s\n", "lures", "ns/change", "evaluations", "ns/eval", "ns/eval (cold)");
    for (int i = 0; i < 2; ++i) {
        const int l = sizes[i];
        std::printf("%-6d %16.0f %16.0f %12.1f %16.1f\n", l, rows[i].warm.nanosecondsPerChange,
                    rows[i].warm.evaluationsPerChange, PerEvaluation(rows[i].warm), PerEvaluation(rows[i].cold));
        // L badge watchers in each of the L elements, and each element's own marker.
        const double expected = static_cast<double>(l) * l + l;
        for (const Result* result : {&rows[i].warm, &rows[i].cold})
            if (result->evaluationsPerChange != expected) {
                std::printf("  expected %.0f evaluations per change (L² + L), counted %.0f\n", expected,
                            result->evaluationsPerChange);
                ok = false;
            }
    }
    const double ratio = PerEvaluation(rows[1].warm) / PerEvaluation(rows[0].warm);
    const double coldRatio = PerEvaluation(rows[1].cold) / PerEvaluation(rows[0].cold);
    const bool within = coldRatio <= 1.2;
    std::printf("per evaluation back to back, 100 / 10 lures: %.2fx (100 lures' watchers out of the core's caches)\n",
                ratio);
    std::printf("per evaluation on cleared caches, 100 / 10 lures: %.2fx (limit 1.2x) %s\n", coldRatio,
                within ? "ok" : "OVER");
    return ok && within ? EXIT_SUCCESS : EXIT_FAILURE;
}
