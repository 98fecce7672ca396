// The main screen's lure badge with L = 10 and L = 100 lures, one lure element each: every element
// counts the player's L lures with can-upgrade watchers of its own (and watches its own lure for its
// upgrade marker), L² + L watchers over one shared availability watcher per lure, so one change of the
// soft currency makes L can-upgrade evaluations. Reports the time per AddSoftCurrency and the
// evaluations per change, counted where each evaluation reads the content's visible lure levels, and
// the time per evaluation two ways: changes back to back, and each change on caches cleared before it,
// as when a change comes in a frame whose other work has filled them. Medians of interleaved rounds,
// each measuring both sizes. The program exits non-zero when a change at 100 lures costs more than
// 1 ms, when an evaluation at 100 lures costs more than 1.2 times what it costs at 10 (back to back or
// on cleared caches), or when the count is not the one the elements are built for.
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

double PerEvaluation(const Result& result) {
    return result.nanosecondsPerChange / result.evaluationsPerChange;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main() {
    const int sizes[] = {10, 100};
    // Back to back: about 200,000 evaluations a run; on cleared caches 50 changes (each clearing
    // writes 64 MB).
    const auto warmChanges = [](int l) { return 200000 / l; };
    const auto coldChanges = [](int) { return 50; };
    // Rounds measure both sizes one after the other, so a ratio compares runs under the same load.
    const int rounds = 5;
    std::vector<double> warmChange[2], warmEval[2], coldEval[2], counted[2], warmRatio, coldRatio;
    bool ok = true;
    for (int round = 0; round < rounds; ++round) {
        double warm[2], cold[2];
        for (int i = 0; i < 2; ++i) {
            const int l = sizes[i];
            const Result results[] = {Measure(l, warmChanges(l), false), Measure(l, coldChanges(l), true)};
            // The L badge watchers of each of the L elements and each element's own marker share one
            // availability watcher per lure.
            const double expected = l;
            for (const Result& result : results)
                if (result.evaluationsPerChange != expected) {
                    std::printf("%d lures: expected %.0f evaluations per change (one per lure), counted %.0f\n", l,
                                expected, result.evaluationsPerChange);
                    ok = false;
                }
            warm[i] = PerEvaluation(results[0]);
            cold[i] = PerEvaluation(results[1]);
            warmChange[i].push_back(results[0].nanosecondsPerChange);
            counted[i].push_back(results[0].evaluationsPerChange);
            warmEval[i].push_back(warm[i]);
            coldEval[i].push_back(cold[i]);
        }
        warmRatio.push_back(warm[1] / warm[0]);
        coldRatio.push_back(cold[1] / cold[0]);
    }

    std::printf("medians of %d interleaved rounds\n", rounds);
    std::printf("%-6s %16s %16s %12s %16s\n", "lures", "ns/change", "evaluations", "ns/eval", "ns/eval (cold)");
    for (int i = 0; i < 2; ++i)
        std::printf("%-6d %16.0f %16.0f %12.1f %16.1f\n", sizes[i], Median(warmChange[i]), Median(counted[i]),
                    Median(warmEval[i]), Median(coldEval[i]));
    const double change = Median(warmChange[1]);
    const double ratio = Median(warmRatio);
    const double cold = Median(coldRatio);
    const bool changeOk = change <= 1e6, ratioOk = ratio <= 1.2, coldOk = cold <= 1.2;
    std::printf("one change at 100 lures: %.3f ms (limit 1 ms) %s\n", change / 1e6, changeOk ? "ok" : "OVER");
    std::printf("per evaluation back to back, 100 / 10 lures: %.2fx (limit 1.2x) %s\n", ratio,
                ratioOk ? "ok" : "OVER");
    std::printf("per evaluation on cleared caches, 100 / 10 lures: %.2fx (limit 1.2x) %s\n", cold,
                coldOk ? "ok" : "OVER");
    return ok && changeOk && ratioOk && coldOk ? EXIT_SUCCESS : EXIT_FAILURE;
}
