/*
 * Exercises the UI controls through their public calls, without real input events. Most tests
 * build a control on a new UI object, attach a listener that records what it is told, change the
 * control and compare both its state and the recorded calls. A rule shared by the value controls
 * is that listeners hear about changes of the resulting value, after clamping or rounding, not
 * about calls to the setter. The last tests cover canvas groups, canvas sizing and mesh
 * rebuilding, where some results appear only after a frame or a forced update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/assets/Scenes.h"
#include "engine/app/Screen.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class ControlsTest : public Testing::EngineTest {
protected:
    // Puts the component on a UI object of its own. With the default empty parent the object is a
    // root.
    template <class T>
    static Ref<T> Make(const std::string& name, const Ref<Transform>& parent = {}) {
        return SceneObject::CreateUI(name, parent)->AddComponent<T>();
    }
};

TEST_F(ControlsTest, SliderClampsAndNotifiesOncePerRealChange) {
    auto slider = Make<Slider>("slider");
    // The range is set before the listener is attached, so the record starts with the steps below.
    slider->SetMinValue(-1);
    slider->SetMaxValue(3);
    std::vector<float> seen;
    slider->onValueChanged().Add([&](float v) { seen.push_back(v); });

    // One write, the value it should leave and the notifications it should cause. The steps share
    // one slider, so each depends on the value left by the one before.
    struct Step {
        float set;
        float expected;
        std::vector<float> notified;
    };
    const std::vector<Step> steps = {
        {2, 2, {2}},
        {2, 2, {}},       // equal: silent
        {10, 3, {3}},     // clamped to max
        {3.5f, 3, {}},    // clamps to the same value: silent
        {-7, -1, {-1}},   // clamped to min
        {0.25f, 0.25f, {0.25f}},
    };
    for (const auto& step : steps) {
        seen.clear();
        slider->SetValue(step.set);
        EXPECT_FLOAT_EQ(slider->value(), step.expected) << "set " << step.set;
        EXPECT_EQ(seen, step.notified) << "set " << step.set;
    }

    seen.clear();
    slider->SetValueWithoutNotify(1);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_TRUE(seen.empty());
    slider->SetWholeNumbers(true); // 1 stays 1
    slider->SetValue(1.5f);        // rounds half to even
    EXPECT_EQ(seen, (std::vector<float>{2}));
    slider->SetMaxValue(1); // the range change clamps and notifies
    // Lowering the maximum from 3 to 1 pushes the current 2 down to 1, which counts as a real
    // change. The value then equals the maximum, so its normalized form is 1.
    EXPECT_EQ(seen, (std::vector<float>{2, 1}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

TEST_F(ControlsTest, SliderListenerWritingTheValueBackFiresOnceAndVisualsFollow) {
    // A binding that writes the value into the slider and a listener that writes it back to the
    // source: the second write is equal, so each change is reported once.
    auto slider = Make<Slider>("slider");
    float source = 0;
    int fired = 0;
    slider->onValueChanged().Add([&](float v) {
        ++fired;
        source = v;
        // This call re-enters the setter from inside its own notification. It ends there because
        // an equal value is silent; otherwise the two would call each other without end.
        slider->SetValue(source);
    });
    slider->SetValue(0.75f);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(source, 0.75f);

    auto fill = SceneObject::CreateUI("fill", slider->transform())->rectTransform();
    auto handle = SceneObject::CreateUI("handle", slider->transform())->rectTransform();
    // The visuals are placed as soon as a rect is assigned, with no further value change: the
    // value 0.75 in the default range becomes the anchor.
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    EXPECT_EQ(fill->anchorMax(), Vector2(0.75f, 1));
    EXPECT_EQ(handle->anchorMin(), Vector2(0.75f, 0));
    // Top to bottom mirrors the axis: the fill hangs from the top and ends at 1 - 0.75 = 0.25,
    // where the handle sits too.
    slider->SetDirection(Slider::Direction::TopToBottom);
    EXPECT_EQ(fill->anchorMin(), Vector2(0, 0.25f));
    EXPECT_EQ(handle->anchorMax(), Vector2(1, 0.25f));
}

TEST_F(ControlsTest, ButtonClickReachesListenersOnlyWhenUsable) {
    auto root = SceneObject::CreateUI("root");
    auto outer = root->AddComponent<CanvasGroup>();
    auto button = Make<Button>("button", root->transform());
    auto inner = button->sceneObject()->AddComponent<CanvasGroup>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });

    // The flags are in the order of the setters in the loop, and the last one says whether a click
    // should get through.
    struct Case {
        const char* name;
        bool interactable, enabled, active, outerInteractable, innerIgnoresParents;
        bool clicks;
    };
    const std::vector<Case> cases = {
        {"usable", true, true, true, true, false, true},
        {"not interactable", false, true, true, true, false, false},
        {"disabled component", true, false, true, true, false, false},
        {"inactive object", true, true, false, true, false, false},
        {"group above not interactable", true, true, true, false, false, false},
        {"inner group ignores the one above", true, true, true, false, true, true},
    };
    for (const auto& c : cases) {
        // Each case sets all five flags again, so nothing carries over from the case before it.
        button->SetInteractable(c.interactable);
        button->SetEnabled(c.enabled);
        button->sceneObject()->SetActive(c.active);
        outer->SetInteractable(c.outerInteractable);
        inner->SetIgnoreParentGroups(c.innerIgnoresParents);
        clicks = 0;
        button->Click();
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.name;
        // The Disabled state depends on interactability alone, the button's own and that of its
        // groups. A disabled component or an inactive object ignores clicks without being in that
        // state.
        EXPECT_EQ(button->currentSelectionState() == Selectable::SelectionState::Disabled,
                  !(c.interactable && (c.outerInteractable || c.innerIgnoresParents)))
            << c.name;
    }
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndReportsRealChanges) {
    auto toggle = Make<Toggle>("toggle");
    std::vector<bool> seen;
    toggle->onValueChanged().Add([&](bool v) { seen.push_back(v); });
    toggle->SetIsOn(true); // already on
    toggle->Click();
    // Turns the toggle back on without a report, so the click below would add a true to the list
    // if it were not refused.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetInteractable(false);
    toggle->Click();
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(ControlsTest, ScrollbarClampsStepsAndPlacesItsHandle) {
    auto bar = Make<Scrollbar>("bar");
    auto handle = SceneObject::CreateUI("handle", bar->transform())->rectTransform();
    bar->SetHandleRect(handle);
    bar->SetSize(0.5f);
    std::vector<float> seen;
    bar->onValueChanged().Add([&](float v) { seen.push_back(v); });

    bar->SetValue(1.5f);
    // The first write was clamped to 1, so this one changes nothing and is silent.
    bar->SetValue(1);
    EXPECT_EQ(seen, (std::vector<float>{1}));
    // The handle fills half the track and slides along the other half: at value 1 it starts at 1 *
    // (1 - 0.5) = 0.5 and ends at 1.
    EXPECT_EQ(handle->anchorMin(), Vector2(0.5f, 0));
    EXPECT_EQ(handle->anchorMax(), Vector2(1, 1));

    bar->SetNumberOfSteps(3); // 0, 0.5, 1
    bar->SetValue(0.6f);      // reads 0.5
    // Three steps leave two intervals, so 0.7 * 2 = 1.4 rounds to step 1, which is 0.5 again.
    bar->SetValue(0.7f);      // still 0.5: silent
    EXPECT_EQ(seen, (std::vector<float>{1, 0.5f}));
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);

    bar->SetDirection(Scrollbar::Direction::TopToBottom);
    // At value 0.5 the handle's low edge is 0.5 * 0.5 = 0.25, now on the vertical axis, with the
    // horizontal anchors stretched across.
    EXPECT_EQ(handle->anchorMin(), Vector2(0, 0.25f));
    EXPECT_EQ(handle->anchorMax(), Vector2(1, 0.75f));
}

TEST_F(ControlsTest, InputFieldEditsLimitsAndEndsEdits) {
    auto field = Make<InputField>("field");
    auto label = Make<TextLabel>("label", field->transform());
    field->SetTextComponent(label);
    std::vector<std::string> changed, ended;
    field->onValueChanged().Add([&](const std::string& t) { changed.push_back(t); });
    field->onEndEdit().Add([&](const std::string& t) { ended.push_back(t); });

    field->SetText("<b>hi</b>");
    EXPECT_EQ(label->text(), "<b>hi</b>") << "markup stays as written";
    // SetText works without focus, but typing needs it: this text shows up neither in the field
    // nor in the changes.
    field->Type("ignored"); // not focused
    field->ActivateInputField();
    // The line break ends the edit: the text before it is kept, the rest is dropped and the focus
    // is lost.
    field->Type("!\nafter");
    EXPECT_EQ(field->text(), "<b>hi</b>!");
    EXPECT_EQ(ended, (std::vector<std::string>{"<b>hi</b>!"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changed, (std::vector<std::string>{"<b>hi</b>", "<b>hi</b>!"}));

    // The limit counts UTF-16 code units and never splits a pair: "a" + U+1F600 is 3 units.
    field->SetCharacterLimit(2);
    // The letter takes one unit and the pair two. Only one unit is left under the limit of 2, so
    // the whole pair goes rather than half of it.
    field->SetText("a\xF0\x9F\x98\x80");
    EXPECT_EQ(field->text(), "a");
    field->SetCharacterLimit(3);
    // The letter and the pair fill the limit of 3 exactly, so the z is cut.
    field->SetText("a\xF0\x9F\x98\x80z");
    EXPECT_EQ(field->text(), "a\xF0\x9F\x98\x80");

    field->SetReadOnly(true);
    // A read-only field can still be activated. Typing changes nothing, but the edit it opened is
    // reported when it ends, which makes the second entry in ended.
    field->ActivateInputField();
    field->Type("x");
    field->sceneObject()->SetActive(false); // disabling ends the edit
    EXPECT_EQ(field->text(), "a\xF0\x9F\x98\x80");
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(ControlsTest, CanvasGroupsCombineAlphaAndRaycastBlocking) {
    auto root = SceneObject::CreateUI("root");
    auto top = root->AddComponent<CanvasGroup>();
    auto middle = SceneObject::CreateUI("middle", root->transform());
    auto group = middle->AddComponent<CanvasGroup>();
    auto image = Make<Image>("image", middle->transform());
    top->SetAlpha(0.5f);
    group->SetAlpha(2); // clamped to 1
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    group->SetAlpha(0.5f);
    // Alphas multiply up the tree: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(image->owner()), 0.25f);
    EXPECT_TRUE(image->Raycast({}, {}));
    // One group in the chain that does not block is enough to let the ray pass, although the
    // nearer group still blocks.
    top->SetBlocksRaycasts(false);
    EXPECT_FALSE(image->Raycast({}, {}));
    // The walk now stops at the middle group, so the top one affects neither the raycast nor the
    // alpha, which is 0.5 alone.
    group->SetIgnoreParentGroups(true);
    EXPECT_TRUE(image->Raycast({}, {}));
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(image->owner()), 0.5f);
    // With the middle group out, its ignore flag is out as well, and the walk reaches the top
    // group, which lets rays through.
    group->SetEnabled(false); // a disabled group does not count, nor stops the walk
    EXPECT_FALSE(image->Raycast({}, {}));
}

TEST_F(ControlsTest, RootCanvasCoversTheScreenAndForceUpdateRunsPendingLayouts) {
    Screen::SetResolution(800, 600);
    auto canvas = Make<Canvas>("canvas");
    canvas->SetScaleFactor(2);
    auto rect = canvas->rectTransform();
    // The size in canvas units is the screen size divided by the scale factor: 800 / 2 by 600 / 2.
    // That division is why a factor of 0 is refused below.
    EXPECT_EQ(rect->rect().size(), Vector2(400, 300));
    EXPECT_EQ(rect->GetWorldCorners()[2], Vector3(800, 600, 0)) << "world units are screen pixels";
    auto nested = Make<Canvas>("nested", rect);
    EXPECT_TRUE(canvas->isRootCanvas());
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas);
    EXPECT_THROW(canvas->SetScaleFactor(0), ArgumentOutOfRangeException);

    Screen::SetResolution(1000, 600);
    // The canvas takes up a new screen size during a frame, so one must run before the rect is
    // read.
    Frames(1);
    EXPECT_EQ(rect->rect().size(), Vector2(500, 300)) << "follows the screen in the layout phase";

    auto list = SceneObject::CreateUI("list", rect)->AddComponent<VerticalLayoutGroup>();
    auto row = SceneObject::CreateUI("row", list->transform())->rectTransform();
    list->SetPadding({7, 0, 0, 0});
    // Runs the pending layout at once, with no frame in between. The row's left edge lands on the
    // padding of 7, and its position is measured at its centre, hence the added half width.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(row->anchoredPosition().x, 7 + row->rect().width() * 0.5f);
}

TEST_F(ControlsTest, GraphicRebuildsItsMeshInTheFrameAfterAChange) {
    auto image = Make<Image>("image");
    image->rectTransform()->SetSizeDelta({20, 10});
    // The mesh does not exist for the renderer until a frame has rebuilt it.
    Frames(1);
    ASSERT_TRUE(image->canvasRenderer()->GetMesh());
    EXPECT_EQ(image->mesh()->vertexCount(), 4);
    // The rect is centred on the origin, so the corner of a 20 by 10 image is at (10, 5).
    EXPECT_EQ(image->mesh()->vertices()[2], Vector3(10, 5, 0));
    image->SetColor(Color::red());
    EXPECT_EQ(image->mesh()->colors()[0], Color::white()) << "not before the frame's rebuild";
    Frames(1);
    EXPECT_EQ(image->mesh()->colors()[0], Color::red());
}

} // namespace
