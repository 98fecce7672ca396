/*
 * Drives UI controls with injected pointer, wheel and submit input and checks what reaches them.
 * The fixture sets up an 800 x 600 screen with one canvas, a raycaster and an event system; tests
 * place graphics on it, queue input and then run a frame, which is when the input is handled.
 * Several injections before one frame are handled in order within it. Results come back through
 * the shared journal, through callbacks that count or collect, or through the controls' own state.
 * The scroll tests extend the same fixture with a view and its content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/assets/Scenes.h"
#include "engine/app/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

// Shared by the whole process, so that handlers can write to it without knowing the fixture; SetUp
// empties it, or entries of one test would show up in the next.
std::vector<std::string> journal;

// Turns the event's screen position into the rect's local space and formats it as "what x,y", with
// a "?" after the word when the conversion fails. The casts cut fractions toward zero. For a rect
// centred on the screen, (410, 320) gives 10,20.
std::string Point(const char* what, const Ref<RectTransform>& rect, const PointerEventData& data) {
    Vector2 local;
    bool ok = RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, data.position(), data.pressEventCamera(), local);
    return std::string(what) + (ok ? "" : "?") + " " + std::to_string(static_cast<int>(local.x)) + "," +
           std::to_string(static_cast<int>(local.y));
}

// Writes one journal entry per callback, so a single vector comparison checks which callbacks
// came, in what order and where.
class DragRecorder : public UIBehaviour,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    void OnInitializePotentialDrag(PointerEventData& e) override { journal.push_back(Point("init", rectTransform(), e)); }
    void OnBeginDrag(PointerEventData& e) override { journal.push_back(Point("begin", rectTransform(), e)); }
    void OnDrag(PointerEventData& e) override { journal.push_back(Point("drag", rectTransform(), e)); }
    void OnEndDrag(PointerEventData& e) override { journal.push_back(Point("end", rectTransform(), e)); }
    void OnScroll(PointerEventData& e) override {
        journal.push_back("scroll " + std::to_string(static_cast<int>(e.scrollDelta().y)));
    }
};

class PointerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        Screen::SetResolution(800, 600);
        auto canvasObject = SceneObject::CreateUI("canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        events = SceneObject::Create("events")->AddComponent<EventSystem>();
    }

    // A graphic of that size centred on the screen, or at `position` from the centre.
    template <class T = Image>
    Ref<T> Graphic(const std::string& name, Vector2 size, Vector2 position = {}, Ref<Transform> parent = {}) {
        // Without a parent the object goes under the canvas, whose raycaster finds it.
        auto object = SceneObject::CreateUI(name, parent ? parent : canvas->transform());
        object->rectTransform()->SetSizeDelta(size);
        object->rectTransform()->SetAnchoredPosition(position);
        // The Image is added for each T, since it is the graphic the pointer hits; a Button or a
        // DragRecorder draws nothing itself.
        object->template AddComponent<Image>();
        // An Image is already there at this point, so it is returned and no second one is added.
        if constexpr (std::is_same_v<T, Image>)
            return object->template GetComponent<Image>();
        else
            return object->template AddComponent<T>();
    }

    Ref<Canvas> canvas;
    Ref<EventSystem> events;
};

TEST_F(PointerTest, PressMovesAndReleaseDeliverTheDragSequenceWithLocalPoints) {
    auto target = Graphic<DragRecorder>("target", {200, 200});
    // Screen (400, 300) is the target's centre.
    events->InjectPointerDown({410, 320});
    events->InjectPointerMove({415, 320}); // within the drag threshold
    // This is 20 from the press, so the drag starts here: the same move gives both begin and drag
    // at 30,20. The earlier move of 5 leaves no entry.
    events->InjectPointerMove({430, 320});
    events->InjectPointerMove({450, 300});
    events->InjectPointerUp({450, 300});
    EXPECT_TRUE(journal.empty()) << "handled in the next frame's input phase";
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"init 10,20", "begin 30,20", "drag 30,20", "drag 50,0", "end 50,0"}));

    journal.clear();
    events->InjectScroll({400, 300}, {0, -3});
    events->InjectScroll({10, 10}, {0, -3}); // nothing there
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"scroll -3"}));
}

TEST_F(PointerTest, ClickReachesOnlyAnInteractableButtonAndGroupsCanLetThePointerThrough) {
    auto button = Graphic<Button>("button", {100, 100});
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    auto cover = Graphic("cover", {300, 300}); // later in the scene: drawn, and hit, above the button
    auto group = cover->sceneObject()->AddComponent<CanvasGroup>();

    struct Case {
        const char* name;
        bool coverBlocks, interactable, enabled;
        Vector2 at;
        int clicks;
    };
    // The button covers x from 350 to 450, so (460, 300) misses it while still lying under the
    // cover, which reaches 550.
    const std::vector<Case> cases = {
        {"the cover takes the click", true, true, true, {400, 300}, 0},
        {"a group blocking no raycasts lets it through", false, true, true, {400, 300}, 1},
        {"not interactable", false, false, true, {400, 300}, 0},
        {"disabled button", false, true, false, {400, 300}, 0},
        {"beside the button", false, true, true, {460, 300}, 0},
    };
    for (const auto& c : cases) {
        // Each case sets all three switches and the counter is zeroed, so no case depends on the
        // one before.
        group->SetBlocksRaycasts(c.coverBlocks);
        button->SetInteractable(c.interactable);
        button->SetEnabled(c.enabled);
        clicks = 0;
        events->InjectClick(c.at);
        Frames(1);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }

    // A press that leaves the button before the release is no click.
    events->InjectPointerDown({400, 300});
    // The last case left the button enabled and interactable with the cover letting rays through,
    // so the press does land on it; only the release at (700, 300) is elsewhere.
    events->InjectPointerMove({700, 300});
    events->InjectPointerUp({700, 300});
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, PressSelectsAndPressingElsewhereEndsAnEdit) {
    auto field = Graphic<InputField>("field", {200, 50});
    std::vector<std::string> ended;
    field->onEndEdit().Add([&](const std::string& text) { ended.push_back(text); });
    events->InjectClick({400, 300});
    Frames(1);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(events->currentSelectedGameObject(), field->sceneObject());
    field->Type("hunter");
    // Nothing lies under (10, 10), yet the press there ends the edit: the text is handed over
    // once, and focus and selection are both dropped.
    events->InjectClick({10, 10});
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"hunter"}));
    EXPECT_FALSE(events->currentSelectedGameObject());
}

class ScrollRectTest : public PointerTest {
protected:
    // A 200 x 200 view on the screen's centre over a 200 x 600 content hung from its top edge.
    void SetUp() override {
        PointerTest::SetUp();
        auto viewImage = Graphic("scroll", {200, 200});
        scroll = viewImage->sceneObject()->AddComponent<ScrollRect>();
        auto contentObject = SceneObject::CreateUI("content", scroll->transform());
        content = contentObject->rectTransform();
        // Both anchors lie on the view's top edge and span its width, so a size delta of 0 across
        // means 200 wide. With the pivot on the content's top edge, an anchored y of 0 shows the
        // top, and the bottom is reached at 600 - 200 = 400.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 600});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // With inertia on, the content would drift on after a release and the exact positions
        // could not be compared.
        scroll->SetInertia(false);
        scroll->onValueChanged().Add([this](Vector2 p) { changes.push_back(p); });
        Frames(1);
    }
    // A drag that moves the pointer by `by` once dragging, one move per frame. The drag begins with a
    // first move past the drag threshold (10 pixels) in the drag's direction.
    void Drag(Vector2 by, int steps = 4) {
        // The press lies 12 back from the centre, so the move to the centre passes the threshold
        // and the drag is measured from there. For a `by` of (0, 100) the pointer goes 288, 300,
        // then 325, 350, 375 and 400. `by` gives the direction, so it must not be zero.
        Vector2 from = Vector2(400, 300) - by.normalized() * 12;
        events->InjectPointerDown(from);
        events->InjectPointerMove(Vector2(400, 300));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            events->InjectPointerMove(Vector2(400, 300) + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        events->InjectPointerUp(Vector2(400, 300) + by);
        // The release gets a frame of its own, so callers see the content one frame after the
        // pointer let go.
        Frames(1);
    }

    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndTheNormalizedPositionFollows) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Drag({30, 100}); // the horizontal part is locked
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 100));
    // 100 of the 400 hidden units are scrolled away, and 1 is the top: 1 - 100 / 400 = 0.75.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().y, 0.75f);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);

    // The wheel: down is positive, moving the content up; with vertical scrolling only a larger
    // sideways delta scrolls vertically.
    scroll->SetVerticalNormalizedPosition(1);
    events->InjectScroll({400, 300}, {0, -50});
    // Here 30 sideways outweighs 5 down, so 30 is used in its place; with the 50 of the first
    // event that makes 80.
    events->InjectScroll({400, 300}, {30, -5});
    Frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 80);
}

TEST_F(ScrollRectTest, ElasticEdgeIsDampedAndSpringsBackClampedStopsAtTheEdge) {
    // The movement type is not set before this point, so the first half runs on the default, which
    // lets the content past its edge.
    Drag({0, -100}, 1); // pull the top edge down past the view's
    EXPECT_LT(content->anchoredPosition().y, -1) << "still out after the release frame";
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f) << "springs back within the elasticity time";

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({0, -100}, 1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f) << "clamped at the edge";
    // Far more than the 400 there is to scroll, so the content stops with its bottom edge on the
    // view's.
    Drag({0, 1000}, 2);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
}

TEST_F(ScrollRectTest, ElasticDragPositionFollowsTheRubberBandFormula) {
    events->InjectPointerDown({400, 300});
    events->InjectPointerMove({400, 290}); // the drag begins here
    events->InjectPointerMove({400, 190}); // 100 down: 100 past the top edge
    // In numbers: 100 * 0.55 / 200 is 0.275, and (1 - 1 / 1.275) * 200 is about 43.1, so the
    // content hangs about 43 below the edge after a pull of 100.
    Frames(1);
    // The edge brings the 100 back, then the rubber band lets (1 - 1 / (100 * 0.55 / 200 + 1)) * 200 of
    // it out again.
    EXPECT_NEAR(content->anchoredPosition().y, -(1 - 1 / (100 * 0.55f / 200 + 1)) * 200, 1e-3f);
    events->InjectPointerUp({400, 190});
    Frames(1);
}

TEST_F(ScrollRectTest, InertiaKeepsAReleasedContentMovingAndScrollbarsFollow) {
    auto barObject = SceneObject::CreateUI("bar", scroll->transform());
    auto bar = barObject->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    scroll->SetInertia(true);
    Drag({0, 120}, 4); // 30 per frame: about 1800 units per second
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Frames(5);
    EXPECT_GT(content->anchoredPosition().y, released) << "keeps moving";
    // The bar's size is the share of the content that the view shows, a third here.
    EXPECT_FLOAT_EQ(bar->size(), 200.0f / 600);
    EXPECT_NEAR(bar->value(), scroll->verticalNormalizedPosition(), 1e-4f);

    scroll->StopMovement();
    // No frame runs between this and the check: setting the bar moves the content at once, and 0
    // is the bottom.
    bar->SetValue(0); // the scrollbar drives the view
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
}


TEST_F(PointerTest, SliderAndScrollbarFollowThePointer) {
    // A 200-wide slider: its handle's container is the slider itself.
    auto slider = Graphic<Slider>("slider", {200, 20});
    auto handle = SceneObject::CreateUI("handle", slider->transform())->rectTransform();
    slider->SetHandleRect(handle);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged().Add([&](float v) { values.push_back(v); });
    events->InjectPointerDown({350, 300}); // a quarter along
    events->InjectPointerMove({450, 300}); // three quarters, dragging at once
    events->InjectPointerMove({900, 300}); // past the end
    events->InjectPointerUp({900, 300});
    Frames(1);
    // The slider covers x from 300 to 500, so 350 gives 0.25 * 10 = 2.5 and 450 gives 7.5; 900 is
    // held at the maximum. The release adds no further value.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10}));
    slider->SetInteractable(false);
    // The left end would mean 0, so a value still at 10 shows that the click was ignored.
    events->InjectClick({300, 300});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 10);

    // A 200-high scrollbar whose handle covers half of it; grabbed at the handle's centre and moved
    // up by 50, the value goes from 0 to 0.5.
    Object::DestroyImmediate(slider->owner());
    auto bar = Graphic<Scrollbar>("bar", {20, 200});
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    // The bar covers y from 200 to 400 and the handle half of that, 200 to 300 at value 0, so its
    // centre is 250. The handle has 200 - 100 = 100 left to travel, and 50 of it is 0.5.
    bar->SetSize(0.5f);
    auto barHandle = SceneObject::CreateUI("handle", bar->transform())->rectTransform();
    // With no size of its own, the handle is exactly as large as the span between its anchors.
    barHandle->SetSizeDelta(Vector2::zero());
    bar->SetHandleRect(barHandle);
    // Gives the handle a graphic, so the press can hit the handle itself and not only the bar
    // behind it.
    barHandle->owner()->AddComponent<Image>();
    events->InjectPointerDown({400, 250});
    events->InjectPointerMove({400, 280});
    events->InjectPointerMove({400, 300});
    events->InjectPointerUp({400, 300});
    Frames(1);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
}

TEST_F(PointerTest, CameraCanvasFillsTheCameraViewAndScreenPointsMapToItsRectangle) {
    auto camera = SceneObject::Create("camera")->AddComponent<Camera>(); // at the origin, looking along +z
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    auto rect = canvas->rectTransform();
    EXPECT_NEAR(rect->position().z, 100, 1e-3f) << "planeDistance in front of the camera";
    struct Case {
        Vector2 screen, local;
    };
    // The canvas measures 800 x 600 with its origin at the centre, so local is screen minus (400,
    // 300): (0, 150) becomes (-400, -150). The tolerance allows for rounding on the way through
    // the camera.
    for (const Case& c : {Case{{400, 300}, {0, 0}}, Case{{800, 600}, {400, 300}}, Case{{0, 150}, {-400, -150}}}) {
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, c.screen, camera, local));
        EXPECT_NEAR(local.x, c.local.x, 0.05f);
        EXPECT_NEAR(local.y, c.local.y, 0.05f);
    }
    // A button on it is hit through the camera.
    auto button = Graphic<Button>("button", {100, 100}, {300, 200});
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    events->InjectClick({700, 500});
    Frames(1);
    EXPECT_EQ(clicks, 1);

    // A world-space canvas stays where it is put; a ray along its plane finds no point.
    canvas->SetRenderMode(RenderMode::WorldSpace);
    rect->SetPosition({0, 0, 50});
    // A quarter turn about y puts the canvas edge-on: its plane now contains the z axis, along
    // which the ray through the screen's centre runs.
    rect->SetRotation(Quaternion::Euler(0, 90, 0));
    Frames(1);
    EXPECT_EQ(rect->position(), Vector3(0, 0, 50));
    Vector2 local;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {400, 300}, camera, local));
}

TEST_F(PointerTest, SubmitClicksTheSelectedButtonAndAnInteractableOffClearsTheSelection) {
    auto button = Graphic<Button>("button", {100, 100});
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    events->InjectSubmit(); // nothing selected
    Frames(1);
    EXPECT_EQ(clicks, 0);

    // A press with a secondary button neither selects nor clicks.
    events->InjectPointerDown({400, 300}, 0, PointerEventData::InputButton::Right);
    events->InjectPointerUp({400, 300});
    Frames(1);
    EXPECT_FALSE(events->currentSelectedGameObject());
    EXPECT_EQ(clicks, 0);

    // Selecting takes effect at once, without a frame; the submit that follows is queued like
    // pointer input and needs one.
    button->Select();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    events->InjectSubmit();
    Frames(1);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    // Also checked without a frame: switching interactable off has to drop the selection inside
    // the call, so that a later submit finds nothing selected.
    EXPECT_FALSE(events->currentSelectedGameObject());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

} // namespace
