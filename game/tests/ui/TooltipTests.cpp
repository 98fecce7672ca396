/*
 * Tests the long press on a tooltip element and the binding that turns it into a command. Pointer
 * events are injected and time advances in fixed frames, so each test counts frames since the
 * press to land just before or after the end of the hold. When the wait ends, what matters is
 * whether the pointer is down and how far it is from where it was pressed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/TooltipBinding.h"

using Engine::Vector2;
using Tarsk::Views::Tooltip;

namespace {

// The hold ends between 9 frames (0.45 s) and 11 frames (0.55 s) after the press. The frame counts
// in the tests rely on this step.
constexpr float kFrame = 0.05f;

// A 100 x 100 element centred on the screen, from x 350 to 450.
class TooltipTest : public Tarsk::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto object = Panel("buff");
        object->rectTransform()->SetSizeDelta({100, 100});
        tooltip = object->AddComponent<Tooltip>();
        tooltip->onLongPress().Add([this] { ++pressed; });
        Frames(1);
    }
    void TearDown() override {
        // The scale is global, and one test sets it to zero.
        Engine::Time::SetTimeScale(1);
        UiTest::TearDown();
    }

    // Each of these three helpers also runs one frame, so every call adds 0.05 s to the time since
    // the press.
    void Down(Vector2 at) { events->InjectPointerDown(at), Frames(1, kFrame); }
    void Move(Vector2 to) { events->InjectPointerMove(to), Frames(1, kFrame); }
    void Up(Vector2 at) { events->InjectPointerUp(at), Frames(1, kFrame); }
    // Frames until `seconds` of scaled time have passed since the press (the press frame counts).
    static void Until(int frames) { Frames(frames, kFrame); }

    Engine::Ref<Tooltip> tooltip;
    int pressed = 0;
};

TEST_F(TooltipTest, AHoldFiresWhenThePointerStayedWithinSeventyPixels) {
    struct Case {
        float moved;
        int fires;
    };
    // The limit is exclusive: 69 pixels still fires and 70 does not. The move to -69 shows that
    // distance counts and not direction. Moving 69 also leaves the element, whose edge is 50 from
    // the centre, without ending the hold.
    for (Case c : {Case{69, 1}, Case{70, 0}, Case{-69, 1}}) {
        pressed = 0;
        Down(centre);
        Move(centre + Vector2(c.moved, 0));
        Until(7);
        EXPECT_EQ(pressed, 0) << c.moved << ": not before the hold duration";
        Until(2);
        EXPECT_EQ(pressed, c.fires) << c.moved;
        Up(centre);
    }
}

TEST_F(TooltipTest, AReleaseBeforeTheEndFiresNothingButTheWaitRunsOn) {
    Down(centre);
    Up(centre);
    Until(12);
    EXPECT_EQ(pressed, 0);

    // Released over the element, pressed again beside it: the first wait still ends and finds the
    // pointer held close enough.
    Down(centre);
    Up(centre);
    // 60 pixels is outside the element, so no new wait starts, yet it is within 70 of the first
    // press. The 8 frames below bring the first wait to 11 frames, and it fires.
    Down(centre + Vector2(60, 0));
    Until(8);
    EXPECT_EQ(pressed, 1);
}

TEST_F(TooltipTest, ASecondPressReplacesThePendingOne) {
    Down(centre);
    Up(centre);
    Until(2);
    Down(centre);  // 0.2 s after the first
    // Now 12 frames after the first press but 8 after the second. The pointer is down at the
    // centre, so an uncancelled first wait would have fired.
    Until(7);      // the first wait is over
    EXPECT_EQ(pressed, 0) << "the first press was cancelled";
    Until(3);
    EXPECT_EQ(pressed, 1);
    Until(20);
    EXPECT_EQ(pressed, 1);
}

TEST_F(TooltipTest, TheWaitCountsScaledTime) {
    Down(centre);
    Engine::Time::SetTimeScale(0);
    // 40 frames would be 2 s of unscaled time, far beyond the hold.
    Until(40);
    EXPECT_EQ(pressed, 0);
    Engine::Time::SetTimeScale(1);
    Until(10);
    EXPECT_EQ(pressed, 1);
}

TEST_F(TooltipTest, ADestroyedElementCancelsItsPendingPress) {
    Down(centre);
    Engine::Object::Destroy(tooltip->sceneObject());
    Until(20);
    EXPECT_EQ(pressed, 0);
    // The cancelled wait must also end quietly and not leave a failure that nobody handled.
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

TEST_F(TooltipTest, TheBindingFiresItsCommandWithTheModelOnlyWhileOn) {
    auto command = std::make_shared<Tarsk::Testing::RecordingCommand>();
    Tarsk::Views::TooltipBinding binding(tooltip, ZEV::Base::Boxed(std::string("Radar")), command);
    binding.On();
    Down(centre);
    Until(10);
    Up(centre);
    ASSERT_EQ(command->fired.size(), 1u);
    EXPECT_EQ(*command->fired[0].TryGet<std::string>(), "Radar");
    binding.Off();
    Down(centre);
    Until(10);
    EXPECT_EQ(command->fired.size(), 1u);
    // The fixture's own listener counts both holds, while the command saw just the first. Off
    // detaches the binding and leaves the element working.
    EXPECT_EQ(pressed, 2) << "the element itself still fires";
}

} // namespace
