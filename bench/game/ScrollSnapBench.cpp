// The scroll snap's frame step with 10 and 50 children, every effect on and endless scrolling, while
// the content moves (so the wrap step, the effects and the drawing order all run). Reports the time
// and the heap allocations per frame of warm frames.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/CountingAllocator.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ScrollSnap.h"

namespace {

// Both values are averages per frame, not totals.
struct Result {
    double nanoseconds;
    double allocations;
};

// Builds a fresh scene for the given number of children, warms it up, then times the frames. The
// frame count is a divisor and must not be zero.
Result Measure(int children, int frames) {
    Engine::Application::ResetForTests();
    auto scrollObject = Engine::SceneObject::CreateUI("scroll");
    scrollObject->rectTransform()->SetSizeDelta({300, 100});
    // Kept inactive until the content, children and snap settings are in place, so activation
    // comes after all of them.
    scrollObject->SetActive(false);
    auto scroll = scrollObject->AddComponent<Engine::ScrollRect>();
    auto content = Engine::SceneObject::CreateUI("content", scrollObject->transform())->rectTransform();
    scroll->SetContent(content);
    for (int i = 0; i < children; ++i) {
        auto item = Engine::SceneObject::CreateUI("item" + std::to_string(i), content);
        item->AddComponent<Engine::Image>();
        Engine::SceneObject::CreateUI("icon", item->transform())->AddComponent<Engine::Image>();
    }
    auto snap = scrollObject->AddComponent<Tarsk::Views::ScrollSnap>();
    snap->autoLayout = true;
    snap->size = {100, 100};
    snap->useScaleXFunction = snap->useScaleYFunction = snap->useAlphaFunction = true;
    snap->scaleXFunction = snap->scaleYFunction = Engine::AnimationCurve::EaseInOut(-1, 0.6f, 1, 1);
    snap->alphaFunction = Engine::AnimationCurve::Linear(-1, 0.2f, 1, 1);
    scrollObject->SetActive(true);
    Engine::Application::Step(1.0f / 60); // set-up

    // Calls the snap's step directly, so a full application step is not part of the timing, though
    // setting the position is. Three moves of 37 add up to 111, just over one item's width of 100.
    const auto step = [&] {
        content->SetAnchoredPosition(content->anchoredPosition() + Engine::Vector2(37, 0));
        snap->FrameStep();
    };
    // Untimed, so one-off costs of the first frames stay out of the averages.
    for (int i = 0; i < 1000; ++i) step();
    // The counter is read before the clock starts and again after it stops, so neither reading is
    // timed.
    const std::size_t before = Bench::allocations;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) step();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const std::size_t allocated = Bench::allocations - before;
    Engine::Application::ResetForTests();
    // The cast keeps fractions: 5,000 allocations over 20,000 frames give 0.25, where integer
    // division would give 0.
    return {std::chrono::duration<double, std::nano>(elapsed).count() / frames,
            static_cast<double>(allocated) / frames};
}

} // namespace

// Prints figures without judging them, so the exit code does not depend on the results.
int main() {
    constexpr int frames = 20000;
    std::printf("%-10s %12s %14s\n", "children", "ns/frame", "allocs/frame");
    for (int children : {10, 50}) {
        const Result result = Measure(children, frames);
        std::printf("%-10d %12.0f %14.2f\n", children, result.nanoseconds, result.allocations);
    }
    return EXIT_SUCCESS;
}
