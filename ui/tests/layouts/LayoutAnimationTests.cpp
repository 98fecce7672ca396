/*
 * Plays the layouts' show, hide and reorder animations on a small list layout while stepping
 * engine time frame by frame. The fixture keeps the layout on one object and the animation
 * components on another, where the per-element animation works with the sequencer, filter and
 * element animation beside it. Small fakes take those parts: they log when elements are prepared
 * and played, or give fixed delays and choices. A test sets the components up, calls Play,
 * advances frames and compares the log, alphas or positions with worked values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/layouts/Code/DynamicLayoutReorderAnimation.h"
#include "ui/layouts/ConstantTimeReorderAnimation.h"
#include "ui/layouts/DynamicLayoutFadeAnimation.h"
#include "ui/layouts/DynamicLayoutPerElementAnimation.h"
#include "ui/layouts/PerElementAnimation/LinearSequencer.h"
#include "ui/layouts/PerElementAnimation/PerItemFadeAnimation.h"
#include "ui/layouts/PerElementAnimation/WorldPositionOrder.h"
#include "ui/layouts/UniformListAdapter.h"
#include "ui/tests/layouts/LayoutFakes.h"

using namespace ZEV::Layouts;
using namespace ZEV::Layouts::PerElementAnimation;
using namespace LayoutFakes;
using Engine::Ref;
using Engine::SceneObject;
using Mode = DynamicLayoutAnimationMode;

namespace {

// The component of the Code namespace shares only its name with the layouts' reorder animation.
static_assert(
    !std::is_base_of_v<DynamicLayoutReorderAnimation, ZEV::Layouts::Code::DynamicLayoutReorderAnimation>);

// Records every alpha its object's canvas groups take.
class AlphaProbe : public Engine::UIBehaviour {
public:
    void OnCanvasGroupChanged() override { alphas.push_back(Engine::CanvasGroup::CombinedAlpha(owner())); }
    std::vector<float> alphas;
};

class RecordingElementAnimation : public Engine::Behaviour, public IElementAnimation {
public:
    struct Call {
        std::string what;
        int position;
        int index;
        double time;
    };
    void Init(const Ref<DynamicLayout>&, const std::shared_ptr<Adapter>&, Mode,
              const DynamicLayoutCreatedElement& element, int index) override {
        calls.push_back({"init", element.Position(), index, Engine::Time::timeAsDouble()});
    }
    // Returns a default task at once, so no element holds the others up and the logged times
    // depend only on the sequencer and the frames.
    Engine::Task<> Play(Ref<DynamicLayout>, std::shared_ptr<Adapter>, Mode,
                        DynamicLayoutCreatedElement element, int index) override {
        calls.push_back({"play", element.Position(), index, Engine::Time::timeAsDouble()});
        return {};
    }
    std::vector<Call> Plays() const {
        std::vector<Call> plays;
        for (const auto& c : calls)
            if (c.what == "play") plays.push_back(c);
        return plays;
    }
    std::vector<Call> calls;
};

class FixedSequencer : public Engine::Behaviour, public IElementSequencer {
public:
    void Init(const Ref<DynamicLayout>&, const std::shared_ptr<Adapter>&, Mode,
              const std::vector<DynamicLayoutCreatedElement>&) override {}
    // The index counts the elements taking part, not layout positions. A test must supply a shift
    // for each of them, as at() throws when the list is too short.
    float GetTimeShift(const DynamicLayoutCreatedElement&, int index) override {
        return shifts.at(static_cast<std::size_t>(index));
    }
    std::vector<float> shifts;
};

class EvenPositions : public Engine::Behaviour, public IElementFilter {
public:
    bool ShouldElementBeAnimated(const Ref<DynamicLayout>&, const std::shared_ptr<Adapter>&, Mode,
                                 const DynamicLayoutCreatedElement& element) override {
        return element.Position() % 2 == 0;
    }
};

class LayoutAnimationTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        layoutObject = SceneObject::CreateUI("Layout");
        layout = layoutObject->AddComponent<ListLayout>();
        animationObject = SceneObject::Create("Animation");
    }
    // A layout showing `count` elements, no animations configured.
    void Show(int count) {
        std::vector<std::string> models;
        for (int i = 0; i < count; ++i)
            models.push_back(std::to_string(i));
        adapter = std::make_shared<UniformListAdapter<std::string>>(MakeTemplate("Cell")->sceneObject(),
                                                                    models, false);
        layout->Setup(adapter);
    }

    Ref<SceneObject> layoutObject;
    Ref<ListLayout> layout;
    Ref<SceneObject> animationObject;
    std::shared_ptr<Adapter> adapter;
};

TEST_F(LayoutAnimationTest, LayoutFadeSetsItsEndAlphaAndAZeroTimeShowStillStartsFromZero) {
    auto group = layoutObject->AddComponent<Engine::CanvasGroup>();
    auto probe = layoutObject->AddComponent<AlphaProbe>();
    auto fade = animationObject->AddComponent<DynamicLayoutFadeAnimation>();

    // With no time the play ends before it returns, yet the probe must see 0 and then 1: the start
    // value is applied even without frames to fade over.
    fade->time = 0;
    auto show = fade->Play(layout, nullptr, Mode::Show);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(probe->alphas, (std::vector<float>{0, 1}));

    probe->alphas.clear();
    fade->time = 0.1f;
    auto hide = fade->Play(layout, nullptr, Mode::Hide);
    // One 0.05 s frame is half of the 0.1 s, so alpha is 0.5; the second frame ends at 0. The
    // group already stood at 1, and the log holds no start value.
    Frames(1, 0.05f);
    EXPECT_FALSE(hide.IsCompleted());
    Frames(1, 0.05f);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_EQ(probe->alphas, (std::vector<float>{0.5f, 0}));
    EXPECT_EQ(group->alpha(), 0);

    // A layout without a canvas group gets one.
    auto bare = SceneObject::CreateUI("Bare")->AddComponent<ListLayout>();
    fade->Play(bare, nullptr, Mode::Hide);
    EXPECT_TRUE(bare->GetComponent<Engine::CanvasGroup>());
}

TEST_F(LayoutAnimationTest, LinearSequencerStartsElementsAfterTheShowsFirstFrame) {
    Show(5);
    animationObject->AddComponent<LinearSequencer>();
    auto recorder = animationObject->AddComponent<RecordingElementAnimation>();
    auto perElement = animationObject->AddComponent<DynamicLayoutPerElementAnimation>();

    // A show holds back even the preparation until a frame has passed, so the log is still empty
    // when Play returns.
    auto play = perElement->Play(layout, adapter, Mode::Show);
    EXPECT_TRUE(recorder->calls.empty());
    Frames(1, 0.05f);
    const double started = Engine::Time::timeAsDouble();
    // Every element is prepared at once, before it waits; the first has no delay and plays.
    ASSERT_EQ(recorder->calls.size(), 6u);
    EXPECT_EQ(recorder->Plays().size(), 1u);
    Frames(20, 0.05f);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    auto plays = recorder->Plays();
    ASSERT_EQ(plays.size(), 5u);
    EXPECT_EQ(plays[0].time, started);
    EXPECT_EQ(plays[3].index, 3);
    // Index 3 starts 0.3 s after index 0, which is 0.1 s per index; the tolerance takes up the
    // rounding of summed float frame times.
    EXPECT_NEAR(plays[3].time - started, 0.3, 1e-4);
}

TEST_F(LayoutAnimationTest, TimeShiftsRoundUpToWholeMillisecondsAndNonPositiveOnesDoNotWait) {
    Show(3);
    auto sequencer = animationObject->AddComponent<FixedSequencer>();
    // A negative shift, a zero one, and 0.4 ms, which rounds up to 1 ms.
    sequencer->shifts = {-1, 0, 0.0004f};
    auto recorder = animationObject->AddComponent<RecordingElementAnimation>();
    auto perElement = animationObject->AddComponent<DynamicLayoutPerElementAnimation>();

    auto play = perElement->Play(layout, adapter, Mode::Hide);
    // A hide does not wait for a frame first, so the two elements without a positive shift have
    // played when Play returns.
    EXPECT_EQ(recorder->Plays().size(), 2u);
    // At 0.6 ms the unrounded 0.4 ms would have run out but the rounded 1 ms has not; at 1.2 ms it
    // has.
    Frames(1, 0.0006f);
    EXPECT_EQ(recorder->Plays().size(), 2u);
    Frames(1, 0.0006f);
    EXPECT_EQ(recorder->Plays().size(), 3u);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(LayoutAnimationTest, WithoutAnElementAnimationNothingIsTouched) {
    Show(2);
    animationObject->AddComponent<LinearSequencer>();
    auto perElement = animationObject->AddComponent<DynamicLayoutPerElementAnimation>();
    EXPECT_TRUE(perElement->Play(layout, adapter, Mode::Hide).IsCompletedSuccessfully());
    auto show = perElement->Play(layout, adapter, Mode::Show);
    Frames(1);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    // A canvas group would be the trace of a fade, so its absence shows that the elements were
    // left as they were.
    for (const auto& e : layout->shown)
        EXPECT_FALSE(e.RectTransform()->GetComponent<Engine::CanvasGroup>());
}

TEST_F(LayoutAnimationTest, PerItemFadeKeepsWaitingElementsInvisibleAndFiltersChooseWhoAnimates) {
    Show(5);
    animationObject->AddComponent<LinearSequencer>();
    animationObject->AddComponent<EvenPositions>();
    auto fade = animationObject->AddComponent<PerItemFadeAnimation>();
    fade->time = 0.1f;
    auto perElement = animationObject->AddComponent<DynamicLayoutPerElementAnimation>();

    auto play = perElement->Play(layout, adapter, Mode::Show);
    // The first frame is the wait before a show starts; the second brings position 0 halfway
    // through its 0.1 s fade.
    Frames(2, 0.05f);
    // Gives -1 for an element without a canvas group, so that untouched elements can be told from
    // invisible ones.
    auto alpha = [&](int p) {
        auto group =
            layout->shown[static_cast<std::size_t>(p)].RectTransform()->GetComponent<Engine::CanvasGroup>();
        return group ? group->alpha() : -1.0f;
    };
    // Position 0 is fading in; 2 and 4 (indices 1 and 2) wait at 0; odd positions are left alone.
    EXPECT_FLOAT_EQ(alpha(0), 0.5f);
    EXPECT_EQ(alpha(2), 0);
    EXPECT_EQ(alpha(4), 0);
    EXPECT_EQ(alpha(1), -1.0f);
    // Position 4 has index 2: it starts 0.2 s after the first and ends at 0.3 s, inside the
    // further 0.5 s run here.
    Frames(10, 0.05f);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(alpha(4), 1);
}

TEST_F(LayoutAnimationTest, WorldPositionOrderSortsByAxis) {
    Show(3);
    // The x values 30, 10, 20 sort to positions 1, 2, 0. Each y is -10 times its x, giving -300,
    // -100 and -200, so the expected Y order 1, 2, 0 runs from the highest y downwards, while X
    // runs from the lowest upwards.
    const float xs[] = {30, 10, 20};
    for (int p = 0; p < 3; ++p)
        layout->shown[static_cast<std::size_t>(p)].RectTransform()->SetAnchoredPosition(
            {xs[p], -10.0f * xs[p]});
    auto order = animationObject->AddComponent<WorldPositionOrder>();
    struct Case {
        WorldPositionOrder::Axis axis;
        bool reverse;
        std::vector<int> positions;
    };
    for (const Case& c : {Case{WorldPositionOrder::Axis::X, false, {1, 2, 0}},
                          Case{WorldPositionOrder::Axis::X, true, {0, 2, 1}},
                          Case{WorldPositionOrder::Axis::Y, false, {1, 2, 0}}}) {
        order->axis = c.axis;
        order->reverse = c.reverse;
        // Sort works in place, so each case gets its own copy and the layout's list keeps its
        // order for the next.
        auto elements = layout->shown;
        order->Sort(layout, adapter, Mode::Show, elements);
        std::vector<int> positions;
        for (const auto& e : elements)
            positions.push_back(e.Position());
        EXPECT_EQ(positions, c.positions);
    }
}

TEST_F(LayoutAnimationTest, ConstantTimeReorderMovesElementsToTheirTargets) {
    auto make = [](Engine::Vector2 pivot) {
        auto rect = SceneObject::CreateUI("Element")->rectTransform();
        rect->SetPivot(pivot);
        return rect;
    };
    auto topLeft = make({0, 1});
    auto centred = make({0.5f, 0.5f});
    DynamicLayoutReorder data({{topLeft, 0, 1, {0, 0, 100, 50}, {10, 20, 100, 50}},
                               {centred, 1, 0, {0, 50, 100, 40}, {0, 0, 100, 40}}});
    auto reorder = animationObject->AddComponent<ConstantTimeReorderAnimation>();

    EXPECT_TRUE(reorder->Play(layout, data).IsCompletedSuccessfully());
    // A target at x 10 and 20 below the top gives (10, -20) for a top-left pivot. With a centred
    // pivot, the 100 by 40 target at 0, 0 gives x 0 + 50 and y -(0 + 20).
    EXPECT_EQ(topLeft->anchoredPosition(), Engine::Vector2(10, -20));
    EXPECT_EQ(centred->anchoredPosition(), Engine::Vector2(50, -20));

    reorder->time = 0.1f;
    auto move =
        reorder->Play(layout, DynamicLayoutReorder({{centred, 0, 1, {0, 0, 100, 40}, {0, 40, 100, 40}}}));
    // Nothing has moved before the first frame. The centre then goes from -20 to -60, so half of
    // the 0.1 s gives -40.
    EXPECT_EQ(centred->anchoredPosition(), Engine::Vector2(50, -20));
    Frames(1, 0.05f);
    EXPECT_EQ(centred->anchoredPosition(), Engine::Vector2(50, -40));
    Frames(1, 0.05f);
    EXPECT_TRUE(move.IsCompletedSuccessfully());
    EXPECT_EQ(centred->anchoredPosition(), Engine::Vector2(50, -60));
}

} // namespace
