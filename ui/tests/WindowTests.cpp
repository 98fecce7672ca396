/*
 * Follows windows and their view models through their life, from the bare base class up to screens
 * opened and closed by a WindowManager. Window steps are called by hand in the first tests and by
 * the manager in the last two. View model steps write the window's state to a shared script, which
 * shows that the window changes state before it calls the model. Time moves only through Frames,
 * so delays and polls can be counted exactly: four frames of 0.1 s make 0.4 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "engine/testing/EngineTest.h"
#include "ui/connector/BaseWindow.h"
#include "ui/connector/BaseWindowMVVM.h"
#include "ui/connector/BaseWindowViewModel.h"
#include "ui/tests/WindowFakes.h"
#include "ui/windows/PrefabWindowSource.h"
#include "ui/windows/WindowManager.h"

using namespace ZEV::LibraryConnector;
using ZEV::WindowManager::AnimationType;
using ZEV::WindowManager::IWindowManager;
using ZEV::WindowManager::WindowRef;
using ZEV::WindowManager::WindowState;
using Engine::Ref;
using Engine::SceneObject;
using WindowFakes::Lines;
using WindowFakes::script;

namespace {

// Adds nothing, so the tests on it see the base class's own behaviour.
class PlainWindow : public BaseWindow<std::string> {};

// Records its steps in the shared script and returns the script's task for each. A test can
// therefore make one step fail by storing an exception under the exact line that the step would
// write.
class ScreenViewModel : public BaseWindowViewModel<std::string> {
public:
    explicit ScreenViewModel(std::string context) : BaseWindowViewModel(std::move(context)) {}

    // Each step records the window's state (and whether its close wait is over) at the time it runs.
    Ref<ZEV::WindowManager::IWindow<>> window;
    Engine::Task<> closeWait;
    std::shared_ptr<IWindowManager> manager;

    Engine::Task<> OnSetup() override { return Record("OnSetup"); }
    Engine::Task<> OnEnter(Engine::CancellationToken token) override {
        // The base takes over the token here. Without this call Token() would not follow the token
        // given to the window.
        BaseWindowViewModel::OnEnter(token);
        return Record("OnEnter");
    }
    Engine::Task<> OnResume() override { return Record("OnResume"); }
    Engine::Task<> Flow() override { return Record("Flow"); }
    Engine::Task<> OnPause() override { return Record("OnPause"); }
    Engine::Task<> OnExit() override {
        // The wait is read before Record runs, so the line tells whether the close wait was
        // already over when the window called this step.
        return Record(std::string("OnExit closed=") + (closeWait.IsCompleted() ? "1" : "0"));
    }

    // Inside this class the bare name CancellationToken means the inherited accessor, so the type
    // has to be written with its namespace.
    const Engine::CancellationToken& Token() const { return CancellationToken(); }
    const std::string& GetContext() const { return Context(); }

protected:
    // Null until a test sets the manager; navigation then ends in a faulted task.
    std::shared_ptr<IWindowManager> WindowManager() const override { return manager; }

private:
    // Writes the state as the enum's number: Created 0, Started 1, Resumed 2, Paused 3, Destroyed
    // 4. A missing or destroyed window gives "?", so window must be set before the steps whose
    // state matters.
    Engine::Task<> Record(const std::string& step) {
        std::string state = window ? std::to_string(static_cast<int>(window->CurrentState())) : "?";
        return script().Call("vm." + step + " state=" + state);
    }
};

class ScreenWindow : public BaseWindowMVVM<std::string, ScreenViewModel> {
public:
    int signals = 0;
    Engine::CancellationToken Token() { return DestroyCancellationToken(); }
    const std::shared_ptr<ScreenViewModel>& Shown() const { return viewModel; }

protected:
    // Counts the calls and passes them on. The base call is what raises transparencyChanged, so
    // listeners would hear nothing without it.
    void SignalTransparencyChanged() override {
        ++signals;
        BaseWindowMVVM::SignalTransparencyChanged();
    }
};

// A screen whose flow polls every 0.1 s, with the window's token or (then five times) without one.
class PollingViewModel : public BaseWindowViewModel<std::string> {
public:
    PollingViewModel(bool withToken, std::shared_ptr<int> polls)
        : BaseWindowViewModel("poll"), withToken(withToken), polls(std::move(polls)) {}

    Engine::Task<> Flow() override {
        // Copied into the coroutine, so the loop keeps the token it started with.
        const Engine::CancellationToken token = withToken ? CancellationToken() : Engine::CancellationToken::None();
        // With the token the loop has no end of its own: a cancelled wait leaves the coroutine
        // before the count goes up. Without it, five turns of 0.1 s end the flow.
        for (int i = 0; withToken || i < 5; ++i) {
            co_await Engine::Delay(0.1f, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
            ++*polls; // reads the view model's members after the wait
        }
    }

protected:
    std::shared_ptr<IWindowManager> WindowManager() const override { return nullptr; }

private:
    const bool withToken;
    // Shared with the test, which still reads the count after the view model is gone.
    const std::shared_ptr<int> polls;
};

class PollingWindow : public BaseWindowMVVM<std::string, PollingViewModel> {};

class WindowTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        script() = WindowFakes::Script{};
    }
    // The script is reset last, so lines written during the base's teardown do not reach the next
    // test.
    void TearDown() override {
        EngineTest::TearDown();
        script() = WindowFakes::Script{};
    }
};

TEST_F(WindowTest, PlainWindowRecordsItsStateAndReleasesCloseWaitsAtExit) {
    auto window = SceneObject::Create("Plain")->AddComponent<PlainWindow>();
    window->Setup("model");
    EXPECT_EQ(window->Model(), "model");
    // Setup stores the model and leaves the state alone.
    EXPECT_EQ(window->CurrentState(), WindowState::Created);
    // Two waits at once: a single exit has to end both.
    auto first = window->WaitForClose();
    auto second = window->WaitForClose();
    window->OnSetup();
    window->OnEnter({});
    EXPECT_EQ(window->CurrentState(), WindowState::Started);
    window->OnResume();
    EXPECT_EQ(window->CurrentState(), WindowState::Resumed);
    window->OnPause();
    EXPECT_EQ(window->CurrentState(), WindowState::Paused);
    // Pausing does not end the waits; the exit does.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(window->OnExit().IsCompletedSuccessfully());
    EXPECT_EQ(window->CurrentState(), WindowState::Destroyed);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // A second exit is allowed and changes nothing.
    EXPECT_TRUE(window->OnExit().IsCompletedSuccessfully());
    EXPECT_EQ(window->CurrentState(), WindowState::Destroyed);

    // A wait begun after the exit is over at once, also on a window that nobody waited for.
    auto late = SceneObject::Create("Late")->AddComponent<PlainWindow>();
    // Goes straight to the exit, with no earlier step and no wait pending.
    late->OnExit();
    EXPECT_TRUE(late->WaitForClose().IsCompletedSuccessfully());
}

TEST_F(WindowTest, VisibilityInputAndOwnAnimations) {
    auto window = SceneObject::Create("Plain")->AddComponent<PlainWindow>();
    window->SetVisible(false);
    EXPECT_FALSE(window->sceneObject()->activeSelf());
    window->SetVisible(true);
    EXPECT_TRUE(window->sceneObject()->activeSelf());

    // The canvas group is added on the first SetInputEnabled and reused by the next call, so the
    // window ends up with one group, not two.
    EXPECT_FALSE(window->GetComponent<Engine::CanvasGroup>());
    window->SetInputEnabled(false);
    auto group = window->GetComponent<Engine::CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->blocksRaycasts());
    window->SetInputEnabled(true);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_EQ(window->GetComponents<Engine::CanvasGroup>().size(), 1u);

    EXPECT_EQ(window->GetWindowAnimation(AnimationType::Enter), nullptr);
    EXPECT_EQ(window->GetTransitionAnimation(AnimationType::Exit), nullptr);
}

TEST_F(WindowTest, TransparencyDelaySignalsOnceAndIsCopiedWithTheTemplate) {
    Ref<PlainWindow> original;
    {
        // Keeps the original a template. The scope must close before Instantiate, so that the copy
        // becomes a live window whose delay runs.
        Engine::TemplateScope scope;
        original = SceneObject::Create("Delayed")->AddComponent<PlainWindow>();
        original->transparency.transparencyTime = 0.5f;
    }
    auto window = Engine::Object::Instantiate(original);
    int raised = 0;
    window->transparencyChanged.Add([&] { ++raised; });
    EXPECT_FALSE(window->IsTransparent());
    // Four frames make 0.4 s, still short of 0.5 s; the fifth reaches it and raises the event. The
    // ten frames after that show that it is not raised again.
    Frames(4, 0.1f);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(window->transparency.IsAfterTransparencyTime());
    Frames(1, 0.1f);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(window->transparency.IsAfterTransparencyTime());
    Frames(10, 0.1f);
    EXPECT_EQ(raised, 1);

    // Transparent, or no delay: never.
    for (auto [transparent, time] : {std::pair{true, 0.5f}, std::pair{false, 0.0f}, std::pair{false, -1.0f}}) {
        auto object = SceneObject::Create("Quiet");
        // Inactive while the component is added and its fields are set, so the window becomes
        // active with the values of this case and not with the defaults.
        object->SetActive(false);
        auto quiet = object->AddComponent<PlainWindow>();
        quiet->transparency.isTransparent = transparent;
        quiet->transparency.transparencyTime = time;
        object->SetActive(true);
        int count = 0;
        quiet->transparencyChanged.Add([&] { ++count; });
        Frames(10, 0.1f);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(quiet->IsTransparent(), transparent);
    }

    // A window destroyed before its delay runs out is left alone.
    auto doomed = Engine::Object::Instantiate(original);
    // Destroyed with its whole delay still to go. The ten frames then pass the 0.5 s mark, and
    // nothing may touch the missing window.
    Engine::Object::DestroyImmediate(doomed->sceneObject());
    Frames(10, 0.1f);
}

TEST_F(WindowTest, MvvmWindowSetsItsStateBeforeEachViewModelStep) {
    auto window = SceneObject::Create("Screen")->AddComponent<ScreenWindow>();
    auto vm = std::make_shared<ScreenViewModel>("context");
    EXPECT_EQ(vm->GetContext(), "context");
    // Before OnEnter the view model has a token that nothing can cancel.
    EXPECT_FALSE(vm->Token().CanBeCanceled());
    // Both are set before the first step, since each recorded line reads them.
    vm->window = window;
    vm->closeWait = window->WaitForClose();
    window->Setup(vm);
    EXPECT_EQ(window->Shown(), vm);
    // Handing the view model to the window also switches it on.
    EXPECT_TRUE(vm->IsOn());

    Engine::CancellationTokenSource source;
    window->OnSetup();
    window->OnEnter(source.Token());
    window->OnResume();
    window->Flow();
    window->OnPause();
    window->OnExit();
    // The state goes up before the model is called, so OnEnter already sees 1. Flow leaves it at
    // 2. At the exit the window becomes Destroyed and ends its close waits first, hence closed=1
    // together with state=4.
    EXPECT_EQ(script().Take(), (Lines{"vm.OnSetup state=0", "vm.OnEnter state=1", "vm.OnResume state=2", "vm.Flow state=2",
                                      "vm.OnPause state=3", "vm.OnExit closed=1 state=4"}));
    // The view model's token follows the given one and the window's destruction.
    EXPECT_FALSE(vm->Token().IsCancellationRequested());
    source.Cancel();
    EXPECT_TRUE(vm->Token().IsCancellationRequested());
    // A second OnEnter replaces the cancelled token with one tied to the new source. Destroying
    // the window cancels the model's token but not that source: cancellation runs in one
    // direction.
    Engine::CancellationTokenSource again;
    window->OnEnter(again.Token());
    script().Take();
    Engine::Object::DestroyImmediate(window->sceneObject());
    EXPECT_TRUE(vm->Token().IsCancellationRequested());
    EXPECT_FALSE(again.IsCancellationRequested());

    auto other = SceneObject::Create("Other")->AddComponent<ScreenWindow>();
    other->Setup(vm);
    vm->window = other;
    // The key must match the recorded line in full. That is why the model's window is set to the
    // new one above: the destroyed window would give "state=?" and the step would not fail.
    script().failures["vm.OnResume state=2"] = std::make_exception_ptr(std::runtime_error("vm broke"));
    EXPECT_TRUE(other->OnResume().IsFaulted());

    auto bare = SceneObject::Create("Bare")->AddComponent<ScreenWindow>();
    // No view model was set up, and the step reports this as a faulted task.
    EXPECT_TRUE(bare->OnSetup().IsFaulted());
}

TEST_F(WindowTest, MvvmWindowSignalsThroughItsHookAndCancelsItsTokenWhenDestroyed) {
    Ref<ScreenWindow> original;
    {
        Engine::TemplateScope scope;
        original = SceneObject::Create("Screen")->AddComponent<ScreenWindow>();
        original->transparency.transparencyTime = 0.2f;
    }
    auto window = Engine::Object::Instantiate(original);
    int raised = 0;
    window->transparencyChanged.Add([&] { ++raised; });
    // Three frames pass the 0.2 s delay. One call of the hook and one raised event show that the
    // signal goes through the override and does not bypass it.
    Frames(3, 0.1f);
    EXPECT_EQ(window->signals, 1);
    EXPECT_EQ(raised, 1);

    // Taken before the destruction, because the window cannot be asked afterwards. Repeated calls
    // give equal tokens, so a copy held elsewhere sees the cancellation too.
    auto token = window->Token();
    EXPECT_EQ(window->Token(), token);
    EXPECT_FALSE(token.IsCancellationRequested());
    Engine::Object::DestroyImmediate(window->sceneObject());
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(WindowTest, ViewModelNavigatesThroughItsManagerAndWindowsCloseUnderIt) {
    Ref<ScreenWindow> screenTemplate;
    {
        Engine::TemplateScope scope;
        screenTemplate = SceneObject::Create("Screen")->AddComponent<ScreenWindow>();
    }
    auto source = std::make_shared<ZEV::WindowManager::PrefabWindowSource>(Ref<Engine::Transform>());
    source->Register(screenTemplate);
    auto conductor = std::make_shared<WindowFakes::FakeConductor>();
    // One conductor fills both of the manager's conductor roles.
    auto manager = std::make_shared<ZEV::WindowManager::WindowManager>(source, conductor, conductor);

    auto home = std::make_shared<ScreenViewModel>("home");
    // Without a manager the call returns a faulted task and does not throw.
    EXPECT_TRUE(home->BackToPreviousWindow().IsFaulted());
    home->manager = manager;
    auto shop = std::make_shared<ScreenViewModel>("shop");
    // No frame is run here: when AddWindow returns, the copy is set up with its view model and has
    // reached Resumed.
    auto opened = home->AddWindow<ScreenWindow>(shop);
    ASSERT_TRUE(opened.IsCompletedSuccessfully());
    Ref<ScreenWindow> window = opened.Result();
    EXPECT_EQ(window->Shown(), shop);
    EXPECT_EQ(window->CurrentState(), WindowState::Resumed);

    // The wait has to begin before going back, since the window reference is empty afterwards.
    auto closed = window->WaitForClose();
    EXPECT_TRUE(home->BackToPreviousWindow().IsCompletedSuccessfully());
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
    EXPECT_FALSE(window);
    EXPECT_FALSE(manager->ExecuteNextTask().IsFaulted());
}

// The game's screens: a parent opens a window and keeps no reference to its view model, so the window
// is its only owner. Closing the window (back, or a change to another) cancels the token the view
// model's steps see; a step waiting without it keeps its view model alive until it ends.
TEST_F(WindowTest, ARunningFlowKeepsItsViewModelAndClosingTheWindowCancelsItsToken) {
    Ref<PollingWindow> pollingTemplate;
    Ref<ScreenWindow> screenTemplate;
    {
        Engine::TemplateScope scope;
        pollingTemplate = SceneObject::Create("Polling")->AddComponent<PollingWindow>();
        screenTemplate = SceneObject::Create("Screen")->AddComponent<ScreenWindow>();
    }
    // One way of closing the window, with the number of polls still expected after it.
    struct Case {
        const char* name;
        bool withToken;
        bool change;
        int pollsAfterClose;
    };
    // The flow without a token makes five polls in total. Three happen before the window closes,
    // which leaves two; with the token none may follow.
    for (const Case& c : {Case{"back, token", true, false, 0}, Case{"change, token", true, true, 0},
                          Case{"back, no token", false, false, 2}}) {
        // Source, conductor and manager are new for each case, so no window or queued work carries
        // over; the templates are shared.
        auto source = std::make_shared<ZEV::WindowManager::PrefabWindowSource>(Ref<Engine::Transform>());
        source->Register(pollingTemplate);
        source->Register(screenTemplate);
        auto conductor = std::make_shared<WindowFakes::FakeConductor>();
        auto manager = std::make_shared<ZEV::WindowManager::WindowManager>(source, conductor, conductor);
        auto home = std::make_shared<ScreenViewModel>("home");
        home->manager = manager;

        auto polls = std::make_shared<int>(0);
        // Watches the view model without owning it. The inner block ends the test's own ownership,
        // so what keeps the object alive afterwards is the window or the running flow.
        std::weak_ptr<PollingViewModel> screen;
        {
            auto vm = std::make_shared<PollingViewModel>(c.withToken, polls);
            screen = vm;
            ASSERT_TRUE(home->AddWindow<PollingWindow>(std::move(vm)).IsCompletedSuccessfully()) << c.name;
        }
        Frames(3, 0.1f);
        EXPECT_EQ(*polls, 3) << c.name;
        if (c.change)
            ASSERT_TRUE(home->ChangeWindow<ScreenWindow>(std::make_shared<ScreenViewModel>("next")).IsCompleted());
        else
            home->BackToPreviousWindow();
        // One frame is enough for the cancelled wait to end and release the view model. Without
        // the token this frame brings poll 4 and the model must still be alive.
        Frames(1, 0.1f);
        EXPECT_EQ(screen.expired(), c.withToken) << c.name << ": a cancelled wait ends in the next frame";
        // Poll 5 comes in the first of these frames. The loop then ends and lets go of the view
        // model, so the count stays at 5.
        Frames(5, 0.1f);
        EXPECT_EQ(*polls, 3 + c.pollsAfterClose) << c.name;
        EXPECT_TRUE(screen.expired()) << c.name;
        // Nobody awaits the flow, so a real error in it would turn up here.
        EXPECT_TRUE(Engine::UnobservedFailures::Take().empty()) << c.name << ": a cancelled step is no failure";
        EXPECT_FALSE(manager->ExecuteNextTask().IsFaulted());
    }
}

} // namespace
