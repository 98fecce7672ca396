/*
 * Checks which animation a window change ends up with and how the stock animations play. The
 * lookup tests drive WindowAnimationSource::GetAnimation through its fallbacks, the compound and
 * fade tests run the animations themselves, and the last one resolves AnimationRef and
 * AnimationLibrary settings. The fakes report into the shared script(), so a test reads the order
 * of calls with Take(), which also empties the trace for the next check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "ui/tests/WindowFakes.h"
#include "ui/windows/AnimationLibrary.h"
#include "ui/windows/CompoundTransitionAnimation.h"
#include "ui/windows/FadeInAnimation.h"
#include "ui/windows/FadeOutAnimation.h"
#include "ui/windows/WindowAnimationSource.h"

using namespace ZEV::WindowManager;
using namespace WindowFakes;
using Engine::Ref;
using Engine::SceneObject;

namespace {

// The two Asset stubs make the scriptable bases concrete so that Object::Create can build them.
// The Component pair below does the same for the bases that are added to a scene object.
class AssetTransition : public ScriptableTransitionAnimation {
public:
    Engine::Task<> Run(WindowRef, WindowRef, TransitionType) override { return {}; }
};
class AssetWindowAnimation : public ScriptableWindowAnimation {
public:
    Engine::Task<> Run(WindowRef) override { return {}; }
};
class ComponentTransition : public MonoTransitionAnimation {
public:
    Engine::Task<> Run(WindowRef, WindowRef, TransitionType) override { return {}; }
};
class ComponentWindowAnimation : public MonoWindowAnimation {
public:
    Engine::Task<> Run(WindowRef) override { return {}; }
};

class WindowAnimationTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        script() = Script{};
    }
    void TearDown() override {
        // The script is cleared after the engine has torn down, so calls traced during the
        // teardown do not reach the next test either.
        EngineTest::TearDown();
        script() = Script{};
    }

    // Creates a scene object named after the label and adds a T to it. The label prefixes the
    // window's trace entries, so two windows in one test need different ones.
    template <class T>
    static Ref<T> Window(const std::string& label) {
        auto window = SceneObject::Create(label)->AddComponent<T>();
        window->label = label;
        return window;
    }
};

TEST_F(WindowAnimationTest, LookupPrecedenceFromTheCompoundUpToThePairWithTransition) {
    auto a = Window<FakeWindow>("A");
    auto b = Window<OtherWindow>("B");
    WindowAnimationSource animations;
    auto get = [&](TransitionType type = TransitionType::Add) { return animations.GetAnimation(a, b, type); };
    // Null when GetAnimation answers with a registered or own transition instead of a compound. It
    // asks again on each call, so changes made in between show up.
    auto compound = [&] { return std::dynamic_pointer_cast<CompoundTransitionAnimation>(get()); };

    // Nothing anywhere: a compound of nones, the source's part asked first.
    auto none = compound();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->ExitAnimation(), nullptr);
    EXPECT_EQ(none->EnterAnimation(), nullptr);
    // For Add the source is asked for Pause (3) and the target for Enter (0).
    EXPECT_EQ(script().Take(), (Lines{"A.GetWindowAnimation(3)", "B.GetWindowAnimation(0)"}));

    auto pauseA = std::make_shared<FakeWindowAnimation>("pause");
    auto enterB = std::make_shared<FakeWindowAnimation>("enter");
    a->ownAnimations[static_cast<int>(AnimationType::Pause)] = pauseA;
    b->ownAnimations[static_cast<int>(AnimationType::Enter)] = enterB;
    EXPECT_EQ(compound()->ExitAnimation(), pauseA);
    EXPECT_EQ(compound()->EnterAnimation(), enterB);

    // A registered none hides the window's own animation.
    animations.Register<FakeWindow>(AnimationType::Pause, std::shared_ptr<IWindowAnimation>());
    // Registering a null pointer is not the same as registering nothing: the lookup stops there
    // and does not fall back to pauseA.
    EXPECT_EQ(compound()->ExitAnimation(), nullptr);
    EXPECT_EQ(compound()->EnterAnimation(), enterB);

    std::vector<std::shared_ptr<ITransitionAnimation>> t;
    for (int i = 0; i < 7; ++i) t.push_back(std::make_shared<FakeTransition>("t" + std::to_string(i)));
    a->ownTransitions[static_cast<int>(AnimationType::Pause)] = t[0];
    // From here each new entry outranks the ones before it: the source's own transition, then the
    // target's own, then one registered for the target's class, then one for the pair of classes.
    // The earlier entries stay in place, so every check proves a precedence and not just a lookup.
    EXPECT_EQ(get(), t[0]);
    b->ownTransitions[static_cast<int>(AnimationType::Enter)] = t[1];
    EXPECT_EQ(get(), t[1]);
    animations.Register<OtherWindow>(AnimationType::Enter, t[2]);
    EXPECT_EQ(get(), t[2]);
    animations.Register<FakeWindow, OtherWindow>(t[3]);
    EXPECT_EQ(get(), t[3]);
    animations.Register<FakeWindow, OtherWindow>(TransitionType::Change, t[4]);
    // The entry for Change leaves Add on the plain pair entry t[3].
    EXPECT_EQ(get(), t[3]);
    EXPECT_EQ(get(TransitionType::Change), t[4]);
    animations.Register<FakeWindow, OtherWindow>(TransitionType::Add, t[5]);
    animations.Register<FakeWindow, OtherWindow>(TransitionType::Add, t[6]);
    // t[5] and t[6] share one key, and the later registration wins.
    EXPECT_EQ(get(), t[6]);
    // A pair registration answers even an unknown transition value.
    EXPECT_EQ(get(static_cast<TransitionType>(7)), t[3]);
}

TEST_F(WindowAnimationTest, ClassesMatchExactlyAndPartsFollowTheTransition) {
    auto derived = Window<DerivedWindow>("D");
    auto b = Window<OtherWindow>("B");
    WindowAnimationSource animations;
    auto fromFake = std::make_shared<FakeTransition>("pair");
    animations.Register<FakeWindow, OtherWindow>(fromFake);
    // DerivedWindow inherits FakeWindow, yet the entry for FakeWindow does not apply to it.
    EXPECT_NE(animations.GetAnimation(derived, b, TransitionType::Add), fromFake);

    // Back: the target plays Resume, the source Exit.
    auto resume = std::make_shared<FakeTransition>("resume");
    animations.Register<OtherWindow>(AnimationType::Resume, resume);
    EXPECT_EQ(animations.GetAnimation(derived, b, TransitionType::Back), resume);
    // The same target under Change does not play Resume, so that registration is passed over.
    EXPECT_NE(animations.GetAnimation(derived, b, TransitionType::Change), resume);

    // With no pair entry to answer first, the unknown value has to be mapped to animation types,
    // and that throws.
    try {
        animations.GetAnimation(derived, b, static_cast<TransitionType>(7));
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Wrong transition 7");
    }
}

TEST_F(WindowAnimationTest, CompoundPlaysBothSideBySideAndNothingWithoutBothWindows) {
    auto a = Window<FakeWindow>("A");
    auto b = Window<FakeWindow>("B");
    CompoundTransitionAnimation compound(std::make_shared<FakeWindowAnimation>("exit"),
                                         std::make_shared<FakeWindowAnimation>("enter"));
    EXPECT_TRUE(compound.Run({}, b, TransitionType::Add).IsCompletedSuccessfully());
    EXPECT_TRUE(compound.Run(a, {}, TransitionType::Back).IsCompletedSuccessfully());
    EXPECT_TRUE(script().Take().empty());

    // Naming the key is enough: operator[] inserts an unfinished completion source, so the enter
    // animation hangs while the exit one ends at once. Both are traced before the release, which
    // shows that they start side by side and that the run waits for the slower one.
    script().pending["enter B"];
    auto run = compound.Run(a, b, TransitionType::Change);
    EXPECT_EQ(script().Take(), (Lines{"enter B", "exit A"}));
    EXPECT_FALSE(run.IsCompleted());
    script().Release("enter B");
    EXPECT_TRUE(run.IsCompletedSuccessfully());

    // The source for "enter B" was completed above and stays in the map, so this time the enter
    // part ends at once and the exit failure decides the result.
    script().failures["exit A"] = std::make_exception_ptr(std::runtime_error("exit broke"));
    EXPECT_TRUE(compound.Run(a, b, TransitionType::Change).IsFaulted());
}

TEST_F(WindowAnimationTest, FadeInStepsOncePerFrameAndAddsACanvasGroup) {
    auto window = Window<FakeWindow>("A");
    auto fade = Engine::Object::Create<FadeInAnimation>();
    fade->duration = 0.5f;
    // Sets the frame time before the run starts, because the first fade step is taken inside Run
    // and not on the next frame.
    Frames(1, 0.125f);
    ASSERT_FALSE(window->GetComponent<Engine::CanvasGroup>());

    auto run = fade->Run(window);
    auto group = window->GetComponent<Engine::CanvasGroup>();
    ASSERT_TRUE(group);
    std::vector<float> alphas{group->alpha()};
    // The limit of ten samples ends the loop if the fade does not finish.
    while (!run.IsCompleted() && alphas.size() < 10) {
        Frames(1, 0.125f);
        alphas.push_back(group->alpha());
    }
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // One frame is 0.125 / 0.5 = 0.25 of the fade. The first value is read before another frame
    // passes, four steps reach 1, and the run completes one frame later, hence the second 1.0.
    // These fractions are exact in binary, so comparing floats with == works.
    EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_EQ(window->GetComponent<Engine::CanvasGroup>(), group);
}

TEST_F(WindowAnimationTest, FadeOutEndsAtZeroWhateverTheCurveAndAtOnceWithoutDuration) {
    auto window = Window<FakeWindow>("A");
    auto fade = Engine::Object::Create<FadeOutAnimation>();
    fade->duration = 0.25f;
    // A curve that stays at 0.5 cannot reach zero by itself, so the final 0 has to come from the
    // end of the fade.
    fade->ease = Engine::AnimationCurve::Constant(0, 1, 0.5f);
    Frames(1, 0.125f);
    auto run = fade->Run(window);
    auto group = window->GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    Frames(2, 0.125f);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

    fade->duration = 0;
    // The group is already at 0 from the first run. Moving it to 0.3 proves that the run without
    // duration writes the end value itself.
    group->SetAlpha(0.3f);
    EXPECT_TRUE(fade->Run(window).IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(WindowAnimationTest, AnimationRefReadsOnlyTheFieldItsModeSelects) {
    auto holder = SceneObject::Create("Animations");
    AnimationRef ref;
    // All four fields are filled, so a wrong mode would return a wrong object and not just null.
    ref.transitionAnimation = Engine::Object::Create<AssetTransition>();
    ref.windowAnimation = Engine::Object::Create<AssetWindowAnimation>();
    ref.monoTransitionAnimation = holder->AddComponent<ComponentTransition>();
    ref.monoWindowAnimation = holder->AddComponent<ComponentWindowAnimation>();
    using Mode = AnimationRef::Mode;
    struct Case {
        Mode mode;
        ITransitionAnimation* transition;
        IWindowAnimation* window;
    };
    const Case cases[] = {
        {Mode::None, nullptr, nullptr},
        {Mode::TransitionAnimation, ref.transitionAnimation.get(), nullptr},
        {Mode::WindowAnimation, nullptr, ref.windowAnimation.get()},
        {Mode::TransitionAnimationMono, ref.monoTransitionAnimation.get(), nullptr},
        {Mode::WindowAnimationMono, nullptr, ref.monoWindowAnimation.get()},
    };
    for (const auto& c : cases) {
        ref.mode = c.mode;
        EXPECT_EQ(ref.TransitionAnimation().get(), c.transition) << static_cast<int>(c.mode);
        EXPECT_EQ(ref.WindowAnimation().get(), c.window) << static_cast<int>(c.mode);
    }

    AnimationLibrary library;
    // The loop left ref in its last mode, WindowAnimationMono, so the library's exit entry yields
    // a window animation and no transition, while the enter entry was not set and yields null.
    library.exit = ref;
    EXPECT_EQ(library.GetWindowAnimation(AnimationType::Exit).get(), ref.monoWindowAnimation.get());
    EXPECT_EQ(library.GetWindowAnimation(AnimationType::Enter), nullptr);
    EXPECT_EQ(library.GetTransitionAnimation(AnimationType::Exit), nullptr);
    try {
        library.GetWindowAnimation(static_cast<AnimationType>(9));
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Wrong animation type 9");
    }
}

} // namespace
