#pragma once
// A canvas on an 800 x 600 screen with an event system, and an AdvancedScrollRect of 100 x 100 on the
// screen's centre whose content (anchored to the view's top, pivoted at its top) is 300 high.
#include <memory>

#include "engine/app/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "ui/layouts/AdvancedScrollRect.h"

namespace LayoutFakes {

// Opens the animation state to the tests.
class TestScroll : public ZEV::Layouts::AdvancedScrollRect {
public:
    using AdvancedScrollRect::fullAnchorTime;
};

// Sets fixed limits.
class FixedLimits : public ZEV::Layouts::IAdvancedScrollRectLimitModifier {
public:
    FixedLimits(Engine::Vector2 min, Engine::Vector2 max) : min(min), max(max) {}
    void Apply(ZEV::Layouts::AdvancedScrollRect& scroll) override {
        scroll.SetMinNormalizedPosition(min);
        scroll.SetMaxNormalizedPosition(max);
    }
    Engine::Vector2 min, max;
};

class ScrollTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(800, 600);
        auto canvasObject = Engine::SceneObject::CreateUI("canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        events = Engine::SceneObject::Create("events")->AddComponent<Engine::EventSystem>();
        options = Engine::Object::Create<ZEV::Layouts::AdvancedScrollRectOptions>();
        options->anchorDynamic = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        options->averageVelocity = 1;
        options->averageDeceleration = 1000;
        ZEV::Layouts::AdvancedScrollRect::SetOptions(options);

        auto scrollObject = Engine::SceneObject::CreateUI("scroll", canvas->transform());
        scrollObject->rectTransform()->SetSizeDelta({100, 100});
        scrollObject->AddComponent<Engine::Image>();
        scroll = scrollObject->AddComponent<TestScroll>();
        content = Engine::SceneObject::CreateUI("content", scroll->transform())->rectTransform();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 300});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->anchorStarted.Add([this] { ++started; });
        scroll->anchorFinished.Add([this] { ++finished; });
        Frames(1);
    }
    void TearDown() override {
        ZEV::Layouts::AdvancedScrollRect::SetOptions({});
        EngineTest::TearDown();
    }

    // Presses on the view's centre and moves past the drag threshold; the drag begins there, and the
    // pointer then moves by `by` from that point. Delivered in the next frame.
    void BeginDragBy(Engine::Vector2 by) {
        Engine::Vector2 start(400, 300);
        Engine::Vector2 begin = start + (by.magnitude() > 0 ? by.normalized() * 12 : Engine::Vector2(0, 12));
        events->InjectPointerDown(start);
        events->InjectPointerMove(begin);
        pointer = begin + by;
        events->InjectPointerMove(pointer);
        Frames(1);
    }
    // Releases where the pointer is.
    void Release() {
        events->InjectPointerUp(pointer);
        Frames(1);
    }
    Engine::PointerEventData Primary() {
        Engine::PointerEventData data(events);
        data.SetPosition({400, 300});
        return data;
    }

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::EventSystem> events;
    Engine::Ref<ZEV::Layouts::AdvancedScrollRectOptions> options;
    Engine::Ref<TestScroll> scroll;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Vector2 pointer;
    int started = 0;
    int finished = 0;
};

} // namespace LayoutFakes
