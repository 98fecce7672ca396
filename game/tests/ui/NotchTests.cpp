/*
 * Checks how an element shrinks to stay inside a safe area and how the system that watches the
 * area reports it. The element tests call Setup with a rectangle in screen pixels and read the
 * result back from the element's transform in parent units. The system tests drive OnUpdate by
 * hand after changing the screen, so each notification can be tied to one change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/Screen.h"
#include "game/tests/ContextFixtures.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/NotchAdjuster.h"
#include "game/ui/NotchSystem.h"

using Engine::Rect;
using Engine::Vector2;
using Tarsk::Code::Notch::View::NotchAdjuster;

namespace {

class NotchTest : public Tarsk::Testing::UiTest {
protected:
    // An element under a parent of 1000 x 1000 units on a screen of 1000 x 2000 pixels.
    Engine::Ref<NotchAdjuster> Element() {
        Engine::Screen::SetResolution(1000, 2000);
        auto parent = Engine::SceneObject::CreateUI("parent", canvas->transform());
        parent->rectTransform()->SetSizeDelta({1000, 1000});
        return Engine::SceneObject::CreateUI("element", parent->transform())->AddComponent<NotchAdjuster>();
    }
};

TEST_F(NotchTest, TheElementGivesUpNinetyPercentOfTheMarginAtOneEdge) {
    // Pixels become parent units before the 90 percent is taken. A height of 1910 leaves 90 of
    // 2000 pixels, which is 45 of the parent's 1000 units, so the size delta is -40.5. The pivot
    // names the edge that stays in place.
    struct Case {
        Rect safeArea;
        Vector2 pivot;
        Vector2 sizeDelta;
    };
    // W = 1000, H = 2000; the element is 1000 units wide and high.
    const Case cases[] = {
        {Rect(0, 0, 1000, 2000), {0, 0}, {0, 0}},
        {Rect(0, 0, 1000, 1910), {0, 0}, {0, -40.5f}},
        {Rect(132, 0, 1000 - 264, 2000), {1, 0}, {-0.9f * 264, 0}},
        {Rect(0, 50, 1000, 1950), {0, 1}, {0, -22.5f}},
    };
    auto element = Element();
    auto rect = element->GetComponent<Engine::RectTransform>();
    // A position other than zero, so the later check proves that Setup resets it.
    rect->SetAnchoredPosition({7, 7});
    for (const Case& c : cases) {
        element->Setup(c.safeArea);
        EXPECT_EQ(rect->pivot(), c.pivot) << c.safeArea.x() << "," << c.safeArea.y();
        EXPECT_NEAR(rect->sizeDelta().x, c.sizeDelta.x, 1e-3) << c.safeArea.x();
        EXPECT_NEAR(rect->sizeDelta().y, c.sizeDelta.y, 1e-3) << c.safeArea.height();
        EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
        EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
        EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
    }
}

TEST_F(NotchTest, TheSystemNotifiesOnlyWhenTheEnginesSafeAreaChanges) {
    auto notch = std::make_shared<Tarsk::Systems::NotchSystem>();
    EXPECT_EQ(notch->SafeArena()->Value(), Rect(0, 0, 0, 0));
    std::vector<Rect> seen;
    notch->SafeArena()->AddUpdateListener([&](const Rect& area) { seen.push_back(area); });
    notch->Resume();
    Engine::Screen::SetResolution(1000, 2000);
    notch->OnUpdate();
    // The second update sees the same area and must add nothing to the list.
    notch->OnUpdate();
    Engine::Screen::SetSafeArea(Rect(0, 0, 1000, 1910));
    notch->OnUpdate();
    notch->OnUpdate();
    EXPECT_EQ(seen, (std::vector<Rect>{Rect(0, 0, 1000, 2000), Rect(0, 0, 1000, 1910)}));
}

} // namespace
