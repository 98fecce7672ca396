// Enqueues 10 and 10,000 experience gains in one frame and runs the toast queue to its end by hidden
// signals, as the toast window would send them (one per shown toast), followed by the frame that
// retires the cancelled hidden-signal waits. Reports the time per toast; the two should stay within
// 1.2 times of each other (each toast's own work is constant: the queue is first-in first-out). Exits
// non-zero when the ratio is over its limit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "game/context/Context.h"
#include "game/context/ILockitSystem.h"
#include "game/player/PlayerModel.h"
#include "game/ui/ToastSignals.h"
#include "game/ui/ToastSystem.h"

namespace {

class BenchLockit : public Tarsk::Systems::System, public virtual Tarsk::Systems::ILockitSystem {
public:
    std::string Language() const override { return "en"; }
    std::string GetLockit(const std::optional<std::string>&) const override { return "+{xp} XP"; }
    std::string ProcessText(const std::optional<std::string>& text) const override { return text.value_or(""); }
    Engine::Task<> Load(std::string, std::string) override { return {}; }
};

class BenchContext : public Tarsk::Context {
protected:
    void AddSignals() override {}
    void AddSystems() override {
        Add<Tarsk::Systems::ILockitSystem>(std::make_shared<BenchLockit>());
        Add<Tarsk::Systems::ToastSystem>(std::make_shared<Tarsk::Systems::ToastSystem>());
    }
};

// The best of `runs` rounds, in nanoseconds per toast.
double NanosecondsPerToast(int toasts, int runs) {
    Engine::Application::ResetForTests();
    auto context = std::make_shared<BenchContext>();
    context->Create(nullptr);
    auto init = context->Init();
    while (!init.IsCompleted()) Engine::Application::Step(1.0f / 60);
    init.Result();
    auto& signals = context->Signals();
    auto gained = signals.Get<Tarsk::Model::XpGainedSignal>();
    auto hidden = signals.Get<Tarsk::Systems::ToastHiddenSignal>();
    long long shown = 0;
    std::size_t sink = 0;
    signals.Get<Tarsk::Systems::ShowToastSignal>()->AddListener([&](const std::string& text, const float&) {
        ++shown;
        sink += text.size();
    });

    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const long long before = shown;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < toasts; ++i) gained->Dispatch(i);
        for (int i = 0; i < toasts; ++i) hidden->Dispatch();
        Engine::Application::Step(1.0f / 60);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (shown - before != toasts) {
            std::fprintf(stderr, "%d gains showed %lld toasts\n", toasts, shown - before);
            std::exit(EXIT_FAILURE);
        }
        best = std::min(best, std::chrono::duration<double, std::nano>(elapsed).count() / toasts);
    }
    auto stop = context->Stop();
    while (!stop.IsCompleted()) Engine::Application::Step(1.0f / 60);
    Engine::Application::ResetForTests();
    return sink > 0 ? best : 0.0;
}

} // namespace

int main() {
    // Keep freed memory in the process, so the large runs do not pay first-touch page faults the small
    // ones never see.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    const double small = NanosecondsPerToast(10, 2000);
    const double large = NanosecondsPerToast(10000, 10);
    std::printf("%-8s %14s\n", "toasts", "ns/toast");
    std::printf("%-8d %14.0f\n", 10, small);
    std::printf("%-8d %14.0f\n", 10000, large);
    const double ratio = large / small;
    const bool within = ratio <= 1.2;
    std::printf("10,000 / 10: %.2fx (limit 1.2x) %s\n", ratio, within ? "ok" : "OVER");
    return within ? EXIT_SUCCESS : EXIT_FAILURE;
}
