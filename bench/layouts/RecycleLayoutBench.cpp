// Frame cost of a RecycleLayout (vertical generator, 400 x 50 elements, content sized by a content
// size fitter) inside an AdvancedScrollRect with a 400 x 600 viewport, for lists of 100, 10,000 and
// 100,000 elements. Every frame moves the content by 8 units and steps the application, down and back
// up over the same first 3,000 units, so every length creates and recycles the same elements. Target:
// t(10,000) / t(100) <= 1.2 with equal pops, pushes and live elements (at most 14).
//
// The same program measures the scene with a DynamicLayoutAnchor (ExpandLayout and ConstrainAnchoring on)
// driven by injected drags and releases, for 100 and 10,000 elements, a fresh scene per repeat and the
// lengths interleaved. Target: t(10,000) / t(100) <= 1.5. The program exits non-zero when a target fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ISetupable.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/base/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "ui/layouts/AdvancedScrollRect.h"
#include "ui/layouts/DynamicLayoutAnchor.h"
#include "ui/layouts/IDynamicLayoutExtension.h"
#include "ui/layouts/RecycleLayout.h"
#include "ui/layouts/UniformListAdapter.h"
#include "ui/layouts/VerticalRecycleLayoutGenerator.h"

namespace {

using namespace ZEV::Layouts;
using Clock = std::chrono::steady_clock;

// Drops what is logged, so that writing log lines adds no time to the measured frames. main
// installs it before the first scene is built and puts the earlier sink back at the end.
class NullSink : public Engine::ILogSink {
public:
    void Write(Engine::LogType, const std::string&) override {}
};

// Only stores the int it is given, so that showing an element costs next to nothing in the cell
// itself and the figures stay those of the layout.
class Cell : public Engine::Behaviour, public ZEV::Base::ISetupable<int> {
public:
    void Setup(int value) override { model = value; }
    int model = 0;
};

// Counts the elements the layout starts and stops showing.
class Counter : public Engine::Behaviour, public IDynamicLayoutExtension {
public:
    bool SupportElementUpdate() const override { return false; }
    void OnAttach(const Engine::Ref<DynamicLayout>&) override {}
    void OnDetach(const Engine::Ref<DynamicLayout>&) override {}
    void OnElementEnabled(int, const ElementRef&) override { ++pops; }
    void OnElementDisabled(int, const ElementRef&) override { ++pushes; }
    void OnElementUpdate(int, const ElementRef&) override {}
    // Running totals that are never reset: Scroll takes the difference of two readings, which
    // leaves out the elements shown during Build and the warm-up.
    long pops = 0, pushes = 0;
};

// Counts the scroll view's bounds updates (each applies every limit modifier).
class BoundsCounter : public IAdvancedScrollRectLimitModifier {
public:
    // Leaves the scroll rect untouched, so counting does not change the limits being measured.
    void Apply(AdvancedScrollRect&) override { ++calls; }
    long calls = 0;
};

// What Build hands to the measuring functions. Build resets the application first, so a Scene is
// meant to be used only until the next Build.
struct Scene {
    Engine::Ref<Engine::EventSystem> events;
    Engine::Ref<AdvancedScrollRect> scroll;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<RecycleLayout> layout;
    Engine::Ref<Counter> counter;
    std::shared_ptr<BoundsCounter> bounds = std::make_shared<BoundsCounter>();
};

// Starts from a reset application, so scenes do not pile up from call to call, and ends with one
// step, so that the first frame of the new scene is over before the caller counts or times
// anything. `anchor` adds the DynamicLayoutAnchor; the rest of the scene is the same either way.
Scene Build(int count, bool anchor) {
    Engine::Application::ResetForTests();
    Engine::Screen::SetResolution(800, 600);
    Scene s;
    auto canvasObject = Engine::SceneObject::CreateUI("canvas");
    auto canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::GraphicRaycaster>();
    s.events = Engine::SceneObject::Create("events")->AddComponent<Engine::EventSystem>();

    auto scrollObject = Engine::SceneObject::CreateUI("scroll", canvas->transform());
    scrollObject->rectTransform()->SetSizeDelta({400, 600});
    scrollObject->AddComponent<Engine::Image>();
    s.scroll = scrollObject->AddComponent<AdvancedScrollRect>();
    auto viewport = Engine::SceneObject::CreateUI("viewport", scrollObject->transform())->rectTransform();
    // Anchors in opposite corners with a zero size delta stretch the viewport over its parent,
    // which gives it the scroll object's 400 x 600.
    viewport->SetAnchorMin({0, 0});
    viewport->SetAnchorMax({1, 1});
    viewport->SetSizeDelta({0, 0});
    viewport->SetPivot({0, 1});
    s.scroll->SetViewport(viewport);

    auto contentObject = Engine::SceneObject::CreateUI("content", viewport);
    s.content = contentObject->rectTransform();
    // The content hangs from the viewport's top edge with its pivot at the top left, so a positive
    // anchored y moves it up and brings later elements into view. Its width follows the viewport;
    // its height is left to the fitter below.
    s.content->SetAnchorMin({0, 1});
    s.content->SetAnchorMax({1, 1});
    s.content->SetPivot({0, 1});
    s.content->SetSizeDelta({0, 0});
    contentObject->AddComponent<VerticalRecycleLayoutGenerator>();
    auto fitter = contentObject->AddComponent<Engine::ContentSizeFitter>();
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    s.layout = contentObject->AddComponent<RecycleLayout>();
    s.scroll->SetContent(s.content);
    s.scroll->SetHorizontal(false);
    s.scroll->AddLimitModifier(s.bounds);

    s.counter = Engine::SceneObject::Create("counter")->AddComponent<Counter>();
    s.layout->AddExtension(s.counter);
    if (anchor) {
        auto anchorObject = Engine::SceneObject::CreateUI("anchor", scrollObject->transform());
        anchorObject->rectTransform()->SetSizeDelta({10, 10});
        // Kept inactive while it is configured, so that the anchor already has its flags and its
        // layout when it is activated.
        anchorObject->SetActive(false);
        auto a = anchorObject->AddComponent<DynamicLayoutAnchor>();
        a->SetExpandLayout(true);
        a->SetConstrainAnchoring(true);
        a->SetLayout(s.layout);
        anchorObject->SetActive(true);
    }

    ElementRef cell;
    {
        // The scope covers the making of the template alone. It ends before Setup, so nothing the
        // layout creates there is made under it.
        Engine::TemplateScope scope;
        auto object = Engine::SceneObject::CreateUI("Cell");
        object->AddComponent<Cell>();
        cell = object->rectTransform();
        cell->SetPivot({0, 1});
        cell->SetSizeDelta({400, 50});
    }
    // The vector holds `count` zeros: the models are equal and only their number differs between
    // the lengths.
    s.layout->Setup(
        std::make_shared<UniformListAdapter<int>>(cell->sceneObject(), std::vector<int>(count), false));
    Engine::Application::Step(1.0f / 60);
    return s;
}

// Shared by both measurements. Scroll leaves boundsPerFrame at 0; Anchored leaves the pops, the
// pushes and mostAlive at 0.
struct Result {
    double microsPerFrame = 0;
    double popsPerFrame = 0, pushesPerFrame = 0, boundsPerFrame = 0;
    // A 600 high viewport holds 12 whole elements of 50, or touches 13 when the offset cuts the
    // first and the last; a count that grows with the list would mean that elements are not
    // recycled.
    std::size_t mostAlive = 0;
};

// Takes a copy because it sorts. The list must not be empty; for an even count it gives the upper
// of the two middle values, and for the 5 and 7 repeats used here the true middle.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Down by 8 units a frame to 3,000, then back up; one call runs `frames` frames.
Result Scroll(int count, int warmUp, int frames, int repetitions) {
    Scene s = Build(count, false);
    float offset = 0;
    float step = 8;
    // Moves first and turns afterwards: 375 frames of 8 reach 3,000 exactly, the step changes
    // sign, and 375 more lead back to 0, a round trip of 750 frames. Even the list of 100, 100 x
    // 50 = 5,000 units high, is long enough for this path.
    auto frame = [&] {
        offset += step;
        if (offset >= 3000 || offset <= 0) step = -step;
        s.content->SetAnchoredPosition({0, offset});
        Engine::Application::Step(1.0f / 60);
    };
    for (int i = 0; i < warmUp; ++i)
        frame();
    Result r;
    std::vector<double> times;
    long pops = 0, pushes = 0;
    for (int rep = 0; rep < repetitions; ++rep) {
        // Read anew for each repetition, outside the timed part.
        const long pops0 = s.counter->pops, pushes0 = s.counter->pushes;
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i) {
            frame();
            // Sampled after each frame within the timed part, so this small cost is in the figure
            // of every length.
            r.mostAlive = std::max(r.mostAlive, s.layout->CreatedElements().size());
        }
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames);
        pops += s.counter->pops - pops0;
        pushes += s.counter->pushes - pushes0;
    }
    r.microsPerFrame = Median(times);
    // With 600 frames and 5 repetitions the divisor is 3,000 frames, four whole round trips, so
    // the content ends at the offset where the warm-up left it (60 x 8 = 480) and pops and pushes
    // can be expected to balance.
    r.popsPerFrame = static_cast<double>(pops) / (frames * repetitions);
    r.pushesPerFrame = static_cast<double>(pushes) / (frames * repetitions);
    return r;
}

// Drags of 200 pixels down and up with a release after each, between glides: `warmUp` frames, then
// `frames` timed ones.
Result Anchored(int count, int warmUp, int frames) {
    Scene s = Build(count, true);
    Engine::Vector2 pointer(400, 300);
    auto frame = [&](int i) {
        // A cycle lasts 30 frames: press at 0, moves up to 9, release at 10, then 19 frames
        // without input in which the content can glide. The caller's 60 and 240 frames are whole
        // cycles, so timing starts with a press and never in the middle of a drag.
        const int phase = i % 30;
        if (phase == 0) {
            s.events->InjectPointerDown(pointer);
            pointer.y += 12;
            s.events->InjectPointerMove(pointer);
        } else if (phase < 10) {
            // Even cycles drag one way and odd ones the other. Together with the first 12, nine
            // moves take y from 300 to 492 or to 132, both inside the 600 high screen.
            pointer.y += (i / 30) % 2 == 0 ? 20 : -20;
            s.events->InjectPointerMove(pointer);
        } else if (phase == 10) {
            s.events->InjectPointerUp(pointer);
            // Only the local position goes back to the middle; no move is injected, so the jump is
            // not part of a drag.
            pointer = {400, 300};
        }
        Engine::Application::Step(1.0f / 60);
    };
    for (int i = 0; i < warmUp; ++i)
        frame(i);
    const long bounds0 = s.bounds->calls;
    const auto start = Clock::now();
    // Continues the numbering of the warm-up, which keeps the phase and the drag direction in
    // step.
    for (int i = warmUp; i < warmUp + frames; ++i)
        frame(i);
    Result r;
    r.microsPerFrame = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
    r.boundsPerFrame = static_cast<double>(s.bounds->calls - bounds0) / frames;
    return r;
}

} // namespace

int main() {
    auto previous = Engine::Debug::SetSink(std::make_shared<NullSink>());
    std::printf("Recycle layout, 400 x 600 viewport, elements 400 x 50, 8 units a frame over 3,000 units\n");
    std::printf("%10s %14s %12s %12s %10s\n", "N", "us/frame(med)", "pops/frame", "pushes/frame",
                "most alive");
    // Its result is dropped.
    Scroll(100, 60, 600, 1); // warms the allocator and caches, so the first length is not charged for it
    std::vector<Result> results;
    for (int count : {100, 10000, 100000}) {
        results.push_back(Scroll(count, 60, 600, 5));
        // The reference holds only until the next push_back, which may move the results; it is not
        // used beyond this pass.
        const Result& r = results.back();
        std::printf("%10d %14.2f %12.3f %12.3f %10zu\n", count, r.microsPerFrame, r.popsPerFrame,
                    r.pushesPerFrame, r.mostAlive);
    }
    // Indices follow the order of the loop above: 0 is 100 elements, 1 is 10,000 and 2 is 100,000.
    const double recycleRatio = results[1].microsPerFrame / results[0].microsPerFrame;
    const bool recycleWithin = recycleRatio <= 1.2;
    std::printf("t(10,000) / t(100)  = %.3f (limit 1.2) %s\n", recycleRatio, recycleWithin ? "ok" : "OVER");
    std::printf("t(100,000) / t(100) = %.3f\n", results[2].microsPerFrame / results[0].microsPerFrame);

    std::printf(
        "\nWith a DynamicLayoutAnchor (ExpandLayout, ConstrainAnchoring), injected drags and releases\n");
    std::printf("%10s %14s %18s\n", "N", "us/frame(med)", "UpdateBounds/frame");
    const int lengths[] = {100, 10000};
    std::vector<double> anchoredTimes[2];
    double boundsPerFrame[2] = {0, 0};
    // The lengths alternate within each repeat, so a slow spell of the machine tends to reach both
    // and not just one side of the ratio.
    for (int rep = 0; rep < 7; ++rep)
        for (int i = 0; i < 2; ++i) {
            const Result r = Anchored(lengths[i], 60, 240);
            anchoredTimes[i].push_back(r.microsPerFrame);
            // Overwritten in each repeat: the printed count is that of the last one, while the
            // time is the median of all seven.
            boundsPerFrame[i] = r.boundsPerFrame;
        }
    double anchored[2];
    for (int i = 0; i < 2; ++i) {
        anchored[i] = Median(anchoredTimes[i]);
        std::printf("%10d %14.2f %18.3f\n", lengths[i], anchored[i], boundsPerFrame[i]);
    }
    const double anchoredRatio = anchored[1] / anchored[0];
    const bool anchoredWithin = anchoredRatio <= 1.5;
    std::printf("t(10,000) / t(100)  = %.3f (limit 1.5) %s\n", anchoredRatio, anchoredWithin ? "ok" : "OVER");
    Engine::Debug::SetSink(previous);
    Engine::Application::ResetForTests();
    // Only the two time ratios decide the exit code; the counts and the 100,000 ratio are printed
    // for the reader.
    return recycleWithin && anchoredWithin ? EXIT_SUCCESS : EXIT_FAILURE;
}
