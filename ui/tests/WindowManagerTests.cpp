/*
 * Drives WindowManager through its operations on the window stack and compares the exact order of
 * calls that the windows and the conductor receive. An operation hands back its window early and
 * carries out the rest as a step, which runs on within the same call until a scripted task holds
 * it. Steps started with a window class are queued, and ExecuteNextTask reports their failures;
 * those started by intent are not. In the traces the transition numbers are 0 for add, 1 for
 * change and 2 for back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/testing/EngineTest.h"
#include "ui/tests/WindowFakes.h"
#include "ui/windows/WindowManager.h"

using namespace ZEV::WindowManager;
using namespace WindowFakes;
using Engine::Ref;

namespace {

// Needs a pointer that holds an exception. One not derived from std::exception is not caught here
// and would leave the function.
std::string MessageOf(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    }
}

class WindowManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        script() = Script{};
        conductor = std::make_shared<FakeConductor>();
        manager = std::make_shared<WindowManager>(conductor);
        // Logs the value as it stands when the event arrives, so the trace shows where between the
        // window calls the transparency flips.
        manager->AddTransparencyChangedListener([this] {
            script().trace.push_back(std::string("manager.transparent=") + (manager->IsTransparent() ? "1" : "0"));
        });
    }
    void TearDown() override {
        // The manager goes before the engine's teardown, and the script is cleared last so that
        // nothing traced on the way out is carried over.
        manager.reset();
        conductor.reset();
        EngineTest::TearDown();
        script() = Script{};
    }

    // The label serves as the window's name and as its model, hence "A.Setup(A)". Result() can be
    // read straight away because the opening task completes once the window exists, even if the
    // step behind it is held or fails.
    template <class TWindow = FakeWindow>
    Ref<TWindow> Add(const std::string& label) {
        conductor->names.push_back(label);
        return manager->AddWindow<TWindow>(label).Result();
    }
    template <class TWindow = FakeWindow>
    Ref<TWindow> Overlay(const std::string& label) {
        conductor->names.push_back(label);
        return manager->OverlayWindow<TWindow>(label).Result();
    }

    std::shared_ptr<FakeConductor> conductor;
    std::shared_ptr<WindowManager> manager;
};

TEST_F(WindowManagerTest, AddTheFirstWindowAndThenATransparentOneOverIt) {
    EXPECT_TRUE(manager->IsTransparent());
    Add("A");
    // The transparency flips as soon as A is shown, before it is set up. Input is off only around
    // the animation, and entering, resuming and the flow follow it.
    EXPECT_EQ(script().Take(), (Lines{"create A", "A.SetVisible(1)", "manager.transparent=0", "A.Setup(A)", "A.OnSetup",
                                      "GetAnimation 0 none->A", "A.Input(0)", "anim 0 none->A", "A.Input(1)", "A.OnEnter",
                                      "A.OnResume", "A.Flow"}));
    // The covered window counts while the animation runs; once it is hidden the layer shows through.
    Add<TransparentWindow>("B");
    EXPECT_EQ(script().Take(),
              (Lines{"create B", "B.SetVisible(1)", "A.OnPause", "B.Setup(B)", "B.OnSetup", "GetAnimation 0 A->B", "A.Input(0)",
                     "B.Input(0)", "anim 0 A->B", "B.Input(1)", "A.SetVisible(0)", "manager.transparent=1", "B.OnEnter",
                     "B.OnResume", "B.Flow"}));
    EXPECT_TRUE(manager->IsTransparent());
}

TEST_F(WindowManagerTest, OverlayLeavesTheCoveredWindowShown) {
    Add("A");
    script().Take();
    Overlay<TransparentWindow>("B");
    // Compared with adding, A.SetVisible(0) is absent, and with it the transparency line: the
    // opaque A still shows behind B.
    EXPECT_EQ(script().Take(), (Lines{"create B", "B.SetVisible(1)", "A.OnPause", "B.Setup(B)", "B.OnSetup",
                                      "GetAnimation 0 A->B", "A.Input(0)", "B.Input(0)", "anim 0 A->B", "B.Input(1)",
                                      "B.OnEnter", "B.OnResume", "B.Flow"}));
    EXPECT_FALSE(manager->IsTransparent());
}

TEST_F(WindowManagerTest, ChangeReplacesAndDestroysTheTopWindow) {
    auto a = Add("A");
    script().Take();
    conductor->names.push_back("B");
    auto b = manager->ChangeWindow<FakeWindow>(std::string("b")).Result();
    // The new window enters and resumes before the old one exits and is destroyed, and its flow
    // starts last. The model "b" differs from the label "B" to tell the two apart.
    EXPECT_EQ(script().Take(),
              (Lines{"create B", "B.SetVisible(1)", "A.OnPause", "B.Setup(b)", "B.OnSetup", "GetAnimation 1 A->B", "A.Input(0)",
                     "B.Input(0)", "anim 1 A->B", "B.Input(1)", "A.SetVisible(0)", "B.OnEnter", "B.OnResume", "A.OnExit",
                     "destroy A", "B.Flow"}));
    // The Ref tests false once its object is destroyed, although the variable still exists.
    EXPECT_FALSE(a);
    // Back from the only window leaves the manager empty and transparent.
    manager->BackToPreviousWindow();
    // The transparency line comes first because B leaves the stack before its closing calls begin.
    EXPECT_EQ(script().Take(), (Lines{"manager.transparent=1", "B.OnPause", "GetAnimation 2 B->none", "B.Input(0)",
                                      "anim 2 B->none", "B.OnExit", "destroy B"}));
    EXPECT_TRUE(manager->IsTransparent());
    // Going back on an empty stack succeeds and calls nothing.
    EXPECT_TRUE(manager->BackToPreviousWindow().IsCompletedSuccessfully());
    EXPECT_TRUE(script().Take().empty());
}

TEST_F(WindowManagerTest, UnderlayStartsBeneathTheTopAndBackRevealsIt) {
    Add("A");
    script().Take();
    conductor->names.push_back("B");
    manager->UnderlayWindow<FakeWindow>(std::string("b"));
    // A is neither paused nor blocked, and no animation is asked for, since the top of the stack
    // stays the same.
    EXPECT_EQ(script().Take(), (Lines{"create B", "B.SetVisible(1)", "B.Setup(b)", "B.OnSetup", "B.OnEnter", "B.OnResume", "B.Flow"}));
    manager->BackToPreviousWindow();
    // B resumes a second time, now as the top window. It was shown all along, so there is no
    // SetVisible and no change of transparency.
    EXPECT_EQ(script().Take(), (Lines{"B.OnResume", "A.OnPause", "GetAnimation 2 A->B", "A.Input(0)", "B.Input(0)",
                                      "anim 2 A->B", "B.Input(1)", "A.OnExit", "destroy A"}));
}

TEST_F(WindowManagerTest, BackShowsTheHiddenWindowFirstAndPopsWithinTheCall) {
    Add("A");
    Add("B");
    script().Take();
    // Holds the step right after A is shown, which leaves time to look at the stack in the middle
    // of going back.
    script().pending["A.OnResume"];
    manager->BackToPreviousWindow();
    // The stack changes first, while A is still hidden.
    EXPECT_EQ(script().Take(), (Lines{"manager.transparent=1", "A.SetVisible(1)", "manager.transparent=0", "A.OnResume"}));
    // B is already off the stack: a new window covers A.
    conductor->names.push_back("C");
    manager->OverlayWindow<FakeWindow>(std::string("c"));
    // The five lines before it are the creation, the showing, A.OnPause, C.Setup and C.OnSetup.
    // The source is A, so B no longer counts as the top.
    EXPECT_EQ(script().Take()[5], "GetAnimation 0 A->C");
    script().Release("A.OnResume");
    EXPECT_EQ(script().Take(), (Lines{"B.OnPause", "GetAnimation 2 B->A", "B.Input(0)", "A.Input(0)", "anim 2 B->A",
                                      "A.Input(1)", "B.OnExit", "destroy B"}));
}

TEST_F(WindowManagerTest, TheOpeningTaskCompletesOnceTheWindowExists) {
    script().pending["A.OnSetup"];
    conductor->names.push_back("A");
    auto opened = manager->AddWindow<FakeWindow>(std::string("a"));
    ASSERT_TRUE(opened.IsCompletedSuccessfully());
    EXPECT_EQ(Label(opened.Result()), "A");
    EXPECT_EQ(script().Take().back(), "A.OnSetup");
    // A window asked for meanwhile is shown at once, while A's step still waits.
    Add("B");
    EXPECT_EQ(script().Take()[1], "B.SetVisible(1)");
    script().Release("A.OnSetup");
    // A's transition still starts from none, although B has been put on the stack in the meantime.
    EXPECT_EQ(script().Take(), (Lines{"GetAnimation 0 none->A", "A.Input(0)", "anim 0 none->A", "A.Input(1)", "A.OnEnter",
                                      "A.OnResume", "A.Flow"}));
}

TEST_F(WindowManagerTest, TransparencyFollowsTheShownWindowsOnTheStack) {
    auto a = Add("A");
    auto b = Overlay<TransparentWindow>("B");
    script().Take();
    // B is already transparent, so A was the last opaque window shown and the manager flips.
    a->SetTransparent(true);
    EXPECT_EQ(script().Take(), (Lines{"manager.transparent=1"}));
    b->SetTransparent(false);
    EXPECT_EQ(script().Take(), (Lines{"manager.transparent=0"}));
    // The fake raises its event again, but the manager's own value does not change and it stays
    // quiet.
    b->SetTransparent(false);
    EXPECT_TRUE(script().Take().empty());
    // A hidden window (B, beneath an added one) changes nothing.
    Add<TransparentWindow>("C");
    EXPECT_EQ(script().Take()[10], "B.SetVisible(0)");
    b->SetTransparent(true);
    b->SetTransparent(false);
    EXPECT_TRUE(script().Take().empty());
}

TEST_F(WindowManagerTest, ExecuteNextTaskDrainsFinishedStepsAndFailsWithAQueuedFailure) {
    Add("A");
    Add("B");
    // The failure strikes after C exists, so Add("C") still returns a window and D can be opened
    // on top.
    script().failures["C.OnSetup"] = std::make_exception_ptr(std::runtime_error("C broke"));
    Add("C");
    Add("D");
    // The finished steps of A and B are passed within this call and C's failure ends it, without a
    // frame in between.
    auto pump = manager->ExecuteNextTask();
    ASSERT_TRUE(pump.IsFaulted());
    EXPECT_EQ(MessageOf(pump.Exception()), "C broke");
    // The failed step stopped where it failed.
    auto createD = std::find(script().trace.begin(), script().trace.end(), "create D");
    // Nothing of C follows its OnSetup: no animation, no entering, no flow.
    EXPECT_EQ(*(createD - 1), "C.OnSetup");
}

TEST_F(WindowManagerTest, ExecuteNextTaskWaitsForPendingStepsFrameByFrame) {
    script().pending["A.OnEnter"];
    Add("A");
    auto pump = manager->ExecuteNextTask();
    Frames(3);
    EXPECT_FALSE(pump.IsCompleted());
    script().Release("A.OnEnter");
    Frames(3);
    // A's step has now ended well, but success does not complete the pump; it goes on waiting for
    // further steps.
    EXPECT_FALSE(pump.IsCompleted());
    script().failures["A.OnPause"] = std::make_exception_ptr(std::runtime_error("pause broke"));
    manager->BackToPreviousWindow();
    // The step fails inside the call above, while the pump looks at its queue on the next frame.
    EXPECT_FALSE(pump.IsCompleted());
    Frames(1);
    ASSERT_TRUE(pump.IsFaulted());
    EXPECT_EQ(MessageOf(pump.Exception()), "pause broke");
}

TEST_F(WindowManagerTest, AWindowReplacedWhileItEntersGetsNoResumeAndNoFlow) {
    // B's entering changes B away for C (a loading screen handing over to the game): once B's
    // OnEnter ends, its step must not touch the destroyed window.
    Add("A");
    // Stops B's step inside OnEnter, so that the change to C overtakes it.
    script().pending["B.OnEnter"];
    conductor->names.push_back("B");
    auto b = manager->ChangeWindow<FakeWindow>(std::string("b")).Result();
    conductor->names.push_back("C");
    auto c = manager->ChangeWindow<FakeWindow>(std::string("c")).Result();
    // The change to C runs through and destroys B while B's own step is still waiting.
    EXPECT_FALSE(b);
    script().Take();
    script().Release("B.OnEnter");
    EXPECT_EQ(script().Take(), (Lines{"A.OnExit", "destroy A"})) << "B gets no resume and no flow; the window B replaced still goes";
    Frames(1);
    // Had the resumed step failed on the destroyed window, the pump would end with that failure.
    auto pump = manager->ExecuteNextTask();
    Frames(1);
    EXPECT_FALSE(pump.IsCompleted()) << "no step failed";
    EXPECT_TRUE(c);
}

// The opening itself succeeds, because the window exists before the step finds no top to go under.
// The failure is therefore seen through ExecuteNextTask alone.
TEST_F(WindowManagerTest, UnderlayOnAnEmptyStackFailsAndLeavesItsWindowShownOutside) {
    conductor->names.push_back("U");
    auto opened = manager->UnderlayWindow<TransparentWindow>(std::string("u"));
    ASSERT_TRUE(opened.IsCompletedSuccessfully());
    EXPECT_EQ(script().Take(), (Lines{"create U", "U.SetVisible(1)"}));
    auto pump = manager->ExecuteNextTask();
    ASSERT_TRUE(pump.IsFaulted());
    EXPECT_EQ(MessageOf(pump.Exception()), "Stack empty.");
    // U is not on the stack, so the manager does not react to it and stays transparent as an empty
    // one.
    opened.Result()->SetTransparent(false);
    EXPECT_TRUE(script().Take().empty());
    EXPECT_TRUE(manager->IsTransparent());
}

TEST_F(WindowManagerTest, WithoutAnAnimationTheTransitionIsInstantAndInputComesBack) {
    conductor->withAnimation = false;
    Add("A");
    // The same order as with an animation, minus the "anim" line: input is still switched off and
    // on again.
    EXPECT_EQ(script().Take(), (Lines{"create A", "A.SetVisible(1)", "manager.transparent=0", "A.Setup(A)", "A.OnSetup",
                                      "GetAnimation 0 none->A", "A.Input(0)", "A.Input(1)", "A.OnEnter", "A.OnResume",
                                      "A.Flow"}));
}

TEST_F(WindowManagerTest, AFailingAnimationGivesInputBackAndFailsTheStep) {
    script().failures["anim 0 none->A"] = std::make_exception_ptr(std::runtime_error("anim broke"));
    Add("A");
    // A.Input(1) is the last line: input returns even on failure, but OnEnter, OnResume and Flow
    // are not reached.
    EXPECT_EQ(script().Take(), (Lines{"create A", "A.SetVisible(1)", "manager.transparent=0", "A.Setup(A)", "A.OnSetup",
                                      "GetAnimation 0 none->A", "A.Input(0)", "anim 0 none->A", "A.Input(1)"}));
    auto pump = manager->ExecuteNextTask();
    ASSERT_TRUE(pump.IsFaulted());
    EXPECT_EQ(MessageOf(pump.Exception()), "anim broke");
}

// The payload has to be a std::string, as registered. A const char* is not converted, and with
// another type or no payload the window still opens, just without Setup.
TEST_F(WindowManagerTest, ByIntentSetsTheWindowUpFromAnExactPayloadType) {
    conductor->intents.Register<std::string, FakeWindow, std::string>(
        "shop", [](const std::string& payload) { return "model of " + payload; });
    struct Case {
        std::shared_ptr<const Intent<>> intent;
        bool setUp;
    };
    const Case cases[] = {
        {std::make_shared<Intent<std::string>>("shop", "x"), true},
        {std::make_shared<Intent<const char*>>("shop", "x"), false},
        {std::make_shared<Intent<int>>("shop", 3), false},
        {std::make_shared<Intent<>>("shop"), false},
    };
    for (const auto& c : cases) {
        conductor->names.push_back("I");
        auto opened = manager->ChangeWindow(c.intent);
        ASSERT_TRUE(opened.IsCompletedSuccessfully());
        Lines trace = script().Take();
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "I.Setup(model of x)"), c.setUp ? 1 : 0);
        // Index 3 fits every case: the third line is the transparency change for the first window
        // and I.OnPause of the replaced window for the later ones.
        EXPECT_EQ(trace[3], c.setUp ? "I.Setup(model of x)" : "I.OnSetup");
    }
}

TEST_F(WindowManagerTest, ByIntentFailures) {
    conductor->intents.Register<std::string, FakeWindow, std::string>("shop", [](const std::string& p) { return p; });
    // Ids are exact; nothing is created for an unknown one.
    auto wrong = manager->AddWindow(std::make_shared<Intent<>>("Shop"));
    ASSERT_TRUE(wrong.IsFaulted());
    EXPECT_EQ(MessageOf(wrong.Exception()), "Wrong intent id: Shop");
    EXPECT_TRUE(script().Take().empty());
    // A by-intent step is not queued: its failure is reported as unobserved.
    script().failures["I.OnSetup"] = std::make_exception_ptr(std::runtime_error("setup broke"));
    conductor->names.push_back("I");
    EXPECT_TRUE(manager->OverlayWindow(std::make_shared<Intent<>>("shop")).IsCompletedSuccessfully());
    // Exactly one failure is reported, though the opening task itself completed successfully.
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);
    auto pump = manager->ExecuteNextTask();
    Frames(2);
    // The pump has nothing to report, since the failed step did not enter its queue.
    EXPECT_FALSE(pump.IsCompleted());
}

TEST_F(WindowManagerTest, ConstructionRefusesAMissingService) {
    EXPECT_THROW(WindowManager(nullptr), Engine::ArgumentNullException);
    // The first and third services are given, so the refusal is about the null in the middle.
    EXPECT_THROW(WindowManager(conductor, nullptr, conductor), Engine::ArgumentNullException);
    // Steps keep their manager alive, so it has to be shared.
    WindowManager unshared(conductor);
    EXPECT_THROW(unshared.AddWindow<FakeWindow>(std::string("a")), Engine::InvalidOperationException);
}

TEST_F(WindowManagerTest, AWindowOfAnotherClassFailsTheOpeningBeforeAnyStep) {
    // The conductor now makes a FakeWindow although OtherWindow is asked for, so the cast to the
    // requested class fails.
    conductor->forcedType = Engine::Type::Of<FakeWindow>();
    conductor->names.push_back("A");
    auto opened = manager->AddWindow<OtherWindow>(std::string("a"));
    ASSERT_TRUE(opened.IsFaulted());
    EXPECT_THROW(opened.Result(), Engine::InvalidCastException);
    // The window is removed before it is shown: there is no SetVisible between the two lines.
    EXPECT_EQ(script().Take(), (Lines{"create A", "destroy A"})) << "the window is not left in the scene";
    EXPECT_FALSE(Engine::SceneObject::Find("A"));
    auto pump = manager->ExecuteNextTask();
    Frames(2);
    // No step was queued, so the failure lives in the opening task alone and the pump keeps
    // waiting.
    EXPECT_FALSE(pump.IsCompleted());
}

} // namespace
