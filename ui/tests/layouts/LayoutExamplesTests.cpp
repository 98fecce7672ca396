/*
 * Drives the layouts' example components through their buttons and input field and checks what the
 * layouts receive. For the number sources, a definition button builds an adapter for each of two
 * layouts, and the reorder buttons then send new orders through those adapters. The anchor test
 * puts its own viewport, content and kit into the scroll fixture and reads the result from the
 * content's anchored position. Both set the components' fields before their object becomes active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "ui/layouts/DynamicLayoutAnchor.h"
#include "ui/layouts/Examples/Anchor.h"
#include "ui/layouts/Examples/NumberSource.h"
#include "ui/layouts/Examples/Reorder.h"
#include "ui/layouts/Examples/ResizableNumberSource.h"
#include "ui/tests/layouts/FixedRectsLayout.h"
#include "ui/tests/layouts/LayoutFakes.h"
#include "ui/tests/layouts/ScrollFixture.h"

using namespace ZEV::Layouts;
using namespace ZEV::Layouts::Examples;
using namespace LayoutFakes;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

// Two layouts, a number element template, a button template with a label, and the example kit on
// one object (created inactive so its fields are set before it wakes).
class LayoutExamplesTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        {
            // What is created while the scope is open becomes a template; the block closes it so
            // that the layouts and the kit below are made in the scene.
            Engine::TemplateScope scope;
            auto element = SceneObject::CreateUI("Number");
            element->rectTransform()->SetSizeDelta({100, 40});
            numberPrefab = element->AddComponent<NumberElement>();
            numberPrefab->text =
                SceneObject::CreateUI("Label", element->transform())->AddComponent<Engine::TextLabel>();
            auto button = SceneObject::CreateUI("Button");
            buttonPrefab = button->AddComponent<Engine::Button>();
            SceneObject::CreateUI("Label", button->transform())->AddComponent<Engine::TextLabel>();
        }
        for (const char* name : {"First", "Second"})
            layouts.push_back(SceneObject::CreateUI(name)->AddComponent<ListLayout>());
        buttons = SceneObject::CreateUI("Buttons")->rectTransform();
        kit = SceneObject::CreateUI("Kit");
        kit->SetActive(false);
    }
    // The values equal the indices, so after a reorder a number tells which position it came from.
    static std::vector<NumberModel> Numbers(int count) {
        std::vector<NumberModel> models;
        for (int i = 0; i < count; ++i)
            models.push_back({i});
        return models;
    }
    Ref<Engine::Button> Button(int index) const {
        return buttons->GetChild(index)->GetComponent<Engine::Button>();
    }
    // Adds a number source with definitions of 4, 1 and 0 numbers and the reorder buttons, and wakes the kit.
    void Wake(bool resizable) {
        if (resizable) {
            auto source = kit->AddComponent<ResizableNumberSource>();
            // Number i has the size (10 * (i + 1), i + 1), so a size can be traced to its number
            // after a reorder.
            source->models = {{"four", Numbers(4), {{10, 1}, {20, 2}, {30, 3}, {40, 4}}},
                              {"one", Numbers(1), {{5, 5}}},
                              {"none", {}, {}}};
            source->elementPrefab = numberPrefab;
            source->buttonPrefab = buttonPrefab;
            source->buttonParent = buttons;
            adapterSource = source.get();
        } else {
            auto source = kit->AddComponent<NumberSource>();
            source->models = {{"four", Numbers(4)}, {"one", Numbers(1)}, {"none", {}}};
            source->elementPrefab = numberPrefab;
            source->buttonPrefab = buttonPrefab;
            source->buttonParent = buttons;
            adapterSource = source.get();
        }
        auto reorder = kit->AddComponent<Reorder>();
        reverse = Engine::Object::Instantiate(buttonPrefab, kit->transform());
        moveFirst = Engine::Object::Instantiate(buttonPrefab, kit->transform());
        reorder->reverseButton = reverse;
        reorder->moveFirstElementOnEnd = moveFirst;
        kit->SetActive(true);
    }
    // The new-order lists the first layout's adapter sends.
    std::vector<NewOrder> Sent() {
        std::vector<NewOrder> sent;
        adapterSource->GetInnerAdapter(layouts[0])->AddReorderedListener([&sent](const NewOrder& order) {
            sent.push_back(order);
        });
        // The result follows the presses: the reversed order comes first, then the one that moves
        // the first element to the end.
        reverse->onClick().Invoke();
        moveFirst->onClick().Invoke();
        return sent;
    }

    Ref<NumberElement> numberPrefab;
    Ref<Engine::Button> buttonPrefab;
    std::vector<Ref<ListLayout>> layouts;
    Ref<Engine::RectTransform> buttons;
    Ref<SceneObject> kit;
    AdapterSource* adapterSource = nullptr;
    Ref<Engine::Button> reverse;
    Ref<Engine::Button> moveFirst;
};

TEST_F(LayoutExamplesTest, ADefinitionButtonGivesEveryLayoutItsOwnAdapter) {
    Wake(false);
    ASSERT_EQ(buttons->childCount(), 3);
    EXPECT_EQ(Button(1)->GetComponentInChildren<Engine::TextLabel>()->text(), "one");
    Button(0)->onClick().Invoke();
    auto first = adapterSource->GetAdapter(layouts[0]);
    auto second = adapterSource->GetAdapter(layouts[1]);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(layouts[0]->adapter, first);
    EXPECT_EQ(layouts[1]->adapter, second);
    EXPECT_EQ(first->Count(), 4);
    ASSERT_FALSE(layouts[0]->shown.empty());
    EXPECT_EQ(layouts[0]->shown[2].RectTransform()->GetComponent<NumberElement>()->text->text(), "2");
}

TEST_F(LayoutExamplesTest, ReorderButtonsSendTheirOrders) {
    Wake(false);
    Button(0)->onClick().Invoke();
    // Each entry names the old index that comes to that place: {1, 2, 3, 0} moves index 0 to the
    // end. The second order does not build on the reversed numbers, because an order refers to the
    // arrangement at the time it is sent.
    EXPECT_EQ(Sent(), (std::vector<NewOrder>{{3, 2, 1, 0}, {1, 2, 3, 0}}));
    Button(1)->onClick().Invoke();
    // A single element still gives an order, {0}, from both buttons; with no elements nothing is
    // sent.
    EXPECT_EQ(Sent(), (std::vector<NewOrder>{{0}, {0}}));
    Button(2)->onClick().Invoke();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LayoutExamplesTest, AResizableSourceKeepsEachNumbersSize) {
    Wake(true);
    Button(0)->onClick().Invoke();
    auto inner = std::dynamic_pointer_cast<ResizableNumberSource::InnerAdapter>(
        adapterSource->GetInnerAdapter(layouts[0]));
    ASSERT_TRUE(inner);
    // Index 3 reports type 3 although the numbers share one template, so numbers of different
    // sizes are kept apart by type.
    EXPECT_EQ(inner->GetType(3), 3);
    reverse->onClick().Invoke();
    // Reversing exchanges index 0 with 3: value 3 and its size (40, 4) now lead, and (10, 1) goes
    // last. Models and sizes have to move together.
    EXPECT_EQ(inner->models[0].value, 3);
    EXPECT_EQ(inner->sizes[0], Vector2(40, 4));
    EXPECT_EQ(inner->sizes[3], Vector2(10, 1));
    auto element = layouts[0]->shown.at(0).RectTransform();
    EXPECT_EQ(element->GetComponent<NumberElement>()->text->text(), "3");
    EXPECT_EQ(element->rect().size(), Vector2(40, 4));

    // Index 9 is outside 0 to 3. The order is refused and the leading size is still (40, 4).
    EXPECT_THROW(inner->Reorder({0, 1, 2, 9}), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(inner->sizes[0], Vector2(40, 4));
}

// The anchor example over a scroll view (100 high) whose content is a layout of three 100-high elements.
class AnchorExampleTest : public ScrollTest {};

TEST_F(AnchorExampleTest, TheInputsNumberAnchorsAndANonNumberMovesNothing) {
    auto viewport = SceneObject::CreateUI("viewport", scroll->transform())->rectTransform();
    // Stretched anchors with a zero size delta make the viewport as large as the scroll view.
    viewport->SetAnchorMin({0, 0});
    viewport->SetAnchorMax({1, 1});
    viewport->SetSizeDelta({0, 0});
    viewport->SetPivot({0, 1});
    scroll->SetViewport(viewport);
    // The fixture's own content is destroyed and its member pointed at the new layout, so the
    // checks below read the content that scrolls.
    Engine::Object::DestroyImmediate(content->sceneObject());
    auto layout = SceneObject::CreateUI("layout", viewport)->AddComponent<FixedRectsLayout>();
    content = layout->rectTransform();
    // With anchors and pivot at the top left, a growing anchored y moves the content up and brings
    // later elements into view.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({100, 300});
    scroll->SetContent(content);

    auto kitObject = SceneObject::CreateUI("kit", scroll->transform());
    kitObject->SetActive(false);
    auto example = kitObject->AddComponent<Examples::Anchor>();
    example->positionInput =
        SceneObject::CreateUI("input", kitObject->transform())->AddComponent<Engine::InputField>();
    example->moveImmediatelyButton =
        SceneObject::CreateUI("jump", kitObject->transform())->AddComponent<Engine::Button>();
    auto anchor =
        SceneObject::CreateUI("anchor", kitObject->transform())->AddComponent<DynamicLayoutAnchor>();
    anchor->SetLayout(layout);
    kitObject->SetActive(true);
    layout->Show(
        {Engine::Rect(0, 0, 100, 100), Engine::Rect(0, 100, 100, 100), Engine::Rect(0, 200, 100, 100)});
    Frames(1);

    example->positionInput->SetText("1");
    example->moveImmediatelyButton->onClick().Invoke();
    const Vector2 atOne = content->anchoredPosition();
    // Element 1 starts 100 below the top; the content must have moved up by more than half of the
    // 100-high view.
    EXPECT_GT(atOne.y, 50);

    example->positionInput->SetText("x1");
    // The whole text must be a number: "x1" is refused although it contains a 1, and the content
    // keeps its position.
    EXPECT_THROW(example->moveImmediatelyButton->onClick().Invoke(), Engine::FormatException);
    EXPECT_EQ(content->anchoredPosition(), atOne);
    example->positionInput->SetText("0");
    example->moveImmediatelyButton->onClick().Invoke();
    // Anchoring to 0 goes back towards the top, so y drops below its value for 1. The refused
    // input has not stopped the example from working.
    EXPECT_LT(content->anchoredPosition().y, atOne.y);
}

} // namespace
