/*
 * Exercises the small components and static helpers around layouts on a canvas supplied by the
 * scroll fixture. Modifiers and the rebuild component are judged by a fake group that counts
 * layout passes, which makes a missing or repeated relay visible as a number. The parent fitter
 * and the enable/disable helpers are judged by the state they leave behind. The last fixture
 * builds a complete standard scroll view, has it replaced by the advanced one and compares the
 * settings. Many changes take effect in a later frame, so the tests step frames between an action
 * and its check.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "ui/layouts/LayoutFix.h"
#include "ui/layouts/LayoutHelper.h"
#include "ui/layouts/LayoutOrder.h"
#include "ui/layouts/LayoutPutMeInNewLine.h"
#include "ui/layouts/ParentFitter.h"
#include "ui/tests/layouts/FixedRectsLayout.h"
#include "ui/tests/layouts/ScrollFixture.h"

using namespace ZEV::Layouts;
using namespace LayoutFakes;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

// A layout group that counts its layout passes.
class CountingGroup : public Engine::UIBehaviour, public Engine::ILayoutGroup {
public:
    // Counting in the horizontal half is enough, because a layout pass calls both halves and must
    // add one, not two.
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    // Reads and resets in one step, so a check sees the passes made since the previous check and
    // not a running total.
    int Take() { return std::exchange(passes, 0); }
    int passes = 0;
};

// Keeps what a modifier hands over as text, for instance "3 PutMeInNewLine empty", so that
// position, key, presence of a value and order are compared together.
class Receiver : public IDynamicLayoutElementValueReceiver {
public:
    void SetItemValue(int position, const std::string& key, const ZEV::Base::Boxed& value) override {
        values.push_back(std::to_string(position) + " " + key + (value.HasValue() ? " set" : " empty"));
    }
    std::vector<std::string> values;
};

using LayoutHelperTest = ScrollTest;

TEST_F(LayoutHelperTest, ModifiersRelayTheirLayoutWhenAddedChangedOrRemoved) {
    auto parent = SceneObject::CreateUI("group", canvas->transform());
    auto group = parent->AddComponent<CountingGroup>();
    auto child = SceneObject::CreateUI("child", parent->transform());
    // Building the hierarchy may cause passes of its own; they are run off and discarded here so
    // that counting starts from zero.
    Frames(1);
    group->Take();

    auto order = child->AddComponent<LayoutOrder>();
    Frames(1);
    EXPECT_EQ(group->Take(), 1) << "added";
    // Setting the state the component already has costs no pass, in contrast to SetOrder() below,
    // which does not compare values before relaying.
    order->Setup(true);
    Frames(1);
    EXPECT_EQ(group->Take(), 0) << "already enabled";
    order->Setup(false);
    Frames(1);
    EXPECT_EQ(group->Take(), 1);
    EXPECT_FALSE(order->IsEnabled());
    order->SetOrder(order->Order());
    Frames(1);
    EXPECT_EQ(group->Take(), 1) << "a setter relays even for an equal value";
    // Destroy takes effect at the end of a frame, so a second frame is needed before the group can
    // have seen the removal.
    Engine::Object::Destroy(order);
    Frames(2);
    EXPECT_EQ(group->Take(), 1) << "removed";

    Receiver receiver;
    // The new-line modifier passes its key with an empty value, so a reader must test for the key
    // and not for a value. The order modifier passes nothing at all, which is why the list has one
    // entry.
    child->AddComponent<LayoutPutMeInNewLine>()->CreateElementValues(receiver, 3);
    child->AddComponent<LayoutOrder>()->CreateElementValues(receiver, 4);
    EXPECT_EQ(receiver.values, (std::vector<std::string>{"3 PutMeInNewLine empty"}));
}

TEST_F(LayoutHelperTest, LayoutFixRebuildsOncePerEnabling) {
    auto object = SceneObject::CreateUI("fixed", canvas->transform());
    auto group = object->AddComponent<CountingGroup>();
    auto fix = object->AddComponent<LayoutFix>();
    // Running three frames leaves room for unwanted repeats: a component that rebuilt in each
    // frame would give 3 here, not 1. Switching it off and on again earns exactly one more pass.
    Frames(3);
    EXPECT_EQ(group->Take(), 1);
    fix->SetEnabled(false);
    fix->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(group->Take(), 1);
}

TEST_F(LayoutHelperTest, ParentFitterCoversItsParentOnceAndSwitchesItselfOff) {
    auto parent = SceneObject::CreateUI("parent", canvas->transform());
    parent->rectTransform()->SetSizeDelta({200, 80});
    struct Case {
        const char* name;
        Ref<SceneObject> object;
        bool fits;
    };
    // Both objects are plain rectangles; what separates the first two cases is whether the parent
    // itself carries a canvas.
    auto underParent = SceneObject::CreateUI("fitted", parent->transform());
    auto underCanvas = SceneObject::CreateUI("under canvas", canvas->transform());
    const std::vector<Case> cases = {
        {"under a plain parent", underParent, true},
        {"under a parent with a canvas", underCanvas, false},
        {"on a root canvas that is not world-space", canvas->sceneObject(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rect = c.object->rectTransform();
        Vector2 sizeBefore = rect->sizeDelta(), anchorBefore = rect->anchorMax();
        // Gives the child a size and an offset that fitting would visibly change, and takes the
        // size again for the comparison. The canvas object is compared with the values it already
        // had.
        if (c.object != canvas->sceneObject()) {
            rect->SetSizeDelta({10, 10});
            rect->SetAnchoredPosition({5, 5});
            sizeBefore = rect->sizeDelta();
        }
        auto fitter = c.object->AddComponent<ParentFitter>();
        if (c.fits) {
            // Anchors spread over the whole parent with a zero size delta make the rectangle as
            // large as the parent, 200 x 80. These checks run before a frame has passed, so the
            // fit must happen while the component is being added.
            EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
            EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
            EXPECT_EQ(rect->sizeDelta(), Vector2(0, 0));
            EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
            EXPECT_FLOAT_EQ(rect->rect().width(), 200);
            EXPECT_FLOAT_EQ(rect->rect().height(), 80);
        } else {
            EXPECT_EQ(rect->sizeDelta(), sizeBefore);
            EXPECT_EQ(rect->anchorMax(), anchorBefore);
        }
        // The component turns itself off in the first frame whether it fitted or not, and turning
        // off does not restore the old rectangle.
        Frames(1);
        EXPECT_FALSE(fitter->enabled()) << "off at its first start";
        if (c.fits) {
            EXPECT_EQ(rect->sizeDelta(), Vector2(0, 0)) << "the fitted values stay";
        }
    }
}

TEST_F(LayoutHelperTest, DisableLayoutSwitchesOnlyWhatTheRectangleHas) {
    auto object = SceneObject::CreateUI("grouped", canvas->transform());
    auto group = object->AddComponent<Engine::VerticalLayoutGroup>();
    auto fitter = object->AddComponent<Engine::ContentSizeFitter>();
    LayoutHelper::DisableLayout(object->rectTransform());
    EXPECT_FALSE(group->enabled());
    EXPECT_FALSE(fitter->enabled());
    LayoutHelper::EnableLayout(object->rectTransform());
    EXPECT_TRUE(group->enabled());
    EXPECT_TRUE(fitter->enabled());

    // With neither a layout group nor a size fitter present, the call must get by without them and
    // leave other components, here the image, enabled.
    auto plain = SceneObject::CreateUI("plain", canvas->transform());
    auto image = plain->AddComponent<Engine::Image>();
    LayoutHelper::DisableLayout(plain->rectTransform());
    EXPECT_TRUE(image->enabled());
}

// A standard scroll view (grandparent), its viewport and a layout as content.
class FixScrollTest : public ScrollTest {
protected:
    // The viewport stretches over the 100 x 100 root and the content, 300 high, hangs from its top
    // edge, which leaves 200 units to scroll. The tests below derive their positions from that
    // number.
    void SetUp() override {
        ScrollTest::SetUp();
        root = SceneObject::CreateUI("standard", canvas->transform());
        root->rectTransform()->SetSizeDelta({100, 100});
        standard = root->AddComponent<Engine::ScrollRect>();
        viewport = SceneObject::CreateUI("viewport", root->transform())->rectTransform();
        viewport->SetAnchorMin({0, 0});
        viewport->SetAnchorMax({1, 1});
        viewport->SetSizeDelta({0, 0});
        layout = SceneObject::CreateUI("layout", viewport)->AddComponent<FixedRectsLayout>();
        auto rect = layout->rectTransform();
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, 300});
        hBar = SceneObject::CreateUI("h", root->transform())->AddComponent<Engine::Scrollbar>();
        vBar = SceneObject::CreateUI("v", root->transform())->AddComponent<Engine::Scrollbar>();
        standard->SetContent(rect);
        standard->SetViewport(viewport);
        // The values are chosen to be told apart, such as 3 and 4 for the two spacings and a
        // different visibility for each bar, so that a setting lost or swapped in the copy shows
        // up.
        standard->SetHorizontal(false);
        standard->SetInertia(false);
        standard->SetElasticity(0.3f);
        standard->SetDecelerationRate(0.2f);
        standard->SetScrollSensitivity(7);
        standard->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        standard->SetHorizontalScrollbar(hBar);
        standard->SetVerticalScrollbar(vBar);
        standard->SetHorizontalScrollbarSpacing(3);
        standard->SetVerticalScrollbarSpacing(4);
        standard->SetHorizontalScrollbarVisibility(Engine::ScrollRect::ScrollbarVisibility::AutoHide);
        standard->SetVerticalScrollbarVisibility(
            Engine::ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
        // Lets the scroll view run once with its full setup before a test reads or sets its
        // position.
        Frames(1);
    }

    Ref<SceneObject> root;
    Ref<Engine::ScrollRect> standard;
    Ref<Engine::RectTransform> viewport;
    Ref<FixedRectsLayout> layout;
    Ref<Engine::Scrollbar> hBar, vBar;
};

TEST_F(FixScrollTest, TheStandardScrollViewIsReplacedKeepingEverySetting) {
    // Halfway means 100 of the 200 scrollable units. A middle value differs from both ends, so a
    // replacement that jumped to the top or the bottom would be noticed.
    standard->SetVerticalNormalizedPosition(0.5f);
    ASSERT_TRUE(LayoutHelper::NeedFixScroll(layout));
    LayoutHelper::FixScroll(layout);
    auto advanced = root->GetComponent<AdvancedScrollRect>();
    ASSERT_TRUE(advanced);
    EXPECT_EQ(advanced->content(), layout->rectTransform());
    EXPECT_EQ(advanced->viewport(), viewport);
    EXPECT_FALSE(advanced->horizontal());
    EXPECT_TRUE(advanced->vertical());
    EXPECT_FALSE(advanced->inertia());
    EXPECT_FLOAT_EQ(advanced->elasticity(), 0.3f);
    EXPECT_FLOAT_EQ(advanced->decelerationRate(), 0.2f);
    EXPECT_FLOAT_EQ(advanced->scrollSensitivity(), 7);
    EXPECT_EQ(advanced->movementType(), AdvancedScrollRect::MovementType::Clamped);
    EXPECT_EQ(advanced->horizontalScrollbar(), hBar);
    EXPECT_EQ(advanced->verticalScrollbar(), vBar);
    EXPECT_FLOAT_EQ(advanced->horizontalScrollbarSpacing(), 3);
    EXPECT_FLOAT_EQ(advanced->verticalScrollbarSpacing(), 4);
    EXPECT_EQ(advanced->horizontalScrollbarVisibility(), AdvancedScrollRect::ScrollbarVisibility::AutoHide);
    EXPECT_EQ(advanced->verticalScrollbarVisibility(),
              AdvancedScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    EXPECT_TRUE(advanced->enabled());
    EXPECT_NEAR(advanced->verticalNormalizedPosition(), 0.5f, 1e-3f);
    // Up to this point both scroll components sit on the root, since destruction waits for the end
    // of the frame. The new one is already enabled and positioned by then.
    Frames(1);
    EXPECT_FALSE(root->GetComponent<Engine::ScrollRect>()) << "destroyed at the end of the frame";
    EXPECT_FALSE(LayoutHelper::NeedFixScroll(layout));
    vBar->SetValue(0); // the scrollbars now drive the new view
    EXPECT_NEAR(advanced->verticalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(FixScrollTest, TheNormalizedPositionPassesTheNewViewsLimits) {
    standard->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    // The normalized position becomes 1 + 40 / 200 = 1.2, which unrestricted movement permits.
    // Handing it to the new view brings it back to 1, so an overshoot is not carried over.
    layout->rectTransform()->SetAnchoredPosition({0, -40}); // 40 past the top
    ASSERT_GT(standard->verticalNormalizedPosition(), 1.1f);
    LayoutHelper::FixScroll(layout);
    EXPECT_NEAR(root->GetComponent<AdvancedScrollRect>()->verticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(FixScrollTest, NothingChangesWhereAnAdvancedScrollRectIsThere) {
    // An advanced view on the root is enough to count as fixed, even an unconfigured one: its
    // content stays null, the standard view survives and no second advanced view is added.
    auto existing = root->AddComponent<AdvancedScrollRect>();
    EXPECT_FALSE(LayoutHelper::NeedFixScroll(layout));
    LayoutHelper::FixScroll(layout);
    Frames(1);
    EXPECT_TRUE(root->GetComponent<Engine::ScrollRect>());
    EXPECT_EQ(root->GetComponents<AdvancedScrollRect>().size(), 1u);
    EXPECT_FALSE(existing->content());
    // An empty reference is accepted and reported as needing no fix.
    EXPECT_FALSE(LayoutHelper::NeedFixScroll({}));
}

} // namespace
