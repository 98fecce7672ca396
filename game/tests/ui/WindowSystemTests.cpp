/*
 * Drives the window system with scripted windows and compares the order of their steps, sounds and
 * signals. A test calls Start, opens windows with Add and runs frames so that the transitions
 * advance, then takes the trace from the shared script. Taking empties the trace, so a comparison
 * covers just the steps since the previous one. Failures that no one awaited gather in a global
 * collection, which several tests expect to be empty at their end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/Exceptions.h"
#include "game/tests/AllocationCounterUse.h"
#include "game/tests/ui/WindowTestSupport.h"

using namespace Tarsk;
using namespace Tarsk::Testing;
using ViewModels::WindowLayer;

namespace {

// The text of a held exception can be read only by rethrowing it. The pointer must not be null,
// and an exception not derived from std::exception passes on to the caller.
std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// A non-window view model made with a window's context.
class ChildViewModel : public ViewModels::TarskViewModel {
public:
    using TarskViewModel::TarskViewModel;
    // Makes the base's lookup public, so a test can see which layer's manager the context leads
    // to.
    std::shared_ptr<ZEV::WindowManager::IWindowManager> Manager() const { return WindowManager(); }
};

TEST_F(WindowTest, RequestsGoToTheManagerOfTheirLayerAndTheLayersDoNotWaitForEachOther) {
    Start();
    auto init = context->Init();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    // A new manager starts transparent.
    EXPECT_EQ(transparency, (std::vector<bool>{true}));
    EXPECT_NE(windows->GetManager(WindowLayer::Default), windows->GetManager(WindowLayer::Critical));

    // Indexing an absent key creates an uncompleted source, and that alone holds the step: Call
    // then returns its pending task.
    windowScript().pending["A.OnSetup"];
    auto a = Add<BareWindow>(Model("A"));
    Frames(3);
    // The Default transition is held in A's set-up; a Critical window opens meanwhile.
    auto critical = Model("C", WindowLayer::Critical);
    auto c = Add<BareWindow>(critical);
    Frames(3);
    // A.OnResume is missing because A's set-up has not finished, while C has gone through both
    // steps.
    EXPECT_EQ(windowScript().Take(), (Trace{"A.OnSetup", "C.OnSetup", "C.OnResume"}));
    EXPECT_EQ(a->transform()->parent(), defaultLayer->transform());
    EXPECT_EQ(c->transform()->parent(), criticalLayer->transform());
    EXPECT_EQ(opened, (std::vector<std::shared_ptr<ViewModels::TarskWindowViewModel<>>>{critical}));

    // Releases the Default layer, so that only A's resume is left to run. The source stays in the
    // map, and a later A.OnSetup would get the completed task.
    windowScript().pending["A.OnSetup"].TrySetResult();
    Frames(2);
    EXPECT_EQ(windowScript().Take(), (Trace{"A.OnResume"}));
    // Both layers show an opaque window now.
    EXPECT_FALSE(windows->IsTransparent());
    EXPECT_EQ(transparency.back(), false);
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

TEST_F(WindowTest, LayersWithoutManagerFailByTheirOperation) {
    EXPECT_TRUE(Systems::WindowSystem({}).IsTransparent());

    // The function replaces the default pair of conductors, so Critical has no manager here.
    Start([this](Systems::WindowSystem::Conductors& c) {
        c.insert({WindowLayer::Default, Conductor(defaultLayer)});
    });
    try {
        windows->GetManager(WindowLayer::Critical);
        ADD_FAILURE() << "no failure";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "no managers for layer Critical");
    }
    // Unlike GetManager, the calls that return a task do not throw themselves: the failure is in
    // the task, and it has another type.
    auto opening = windows->AddWindow<BareWindow>(Model("C", WindowLayer::Critical));
    ASSERT_TRUE(opening.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(opening.Exception()), Engine::KeyNotFoundException);
    auto back = windows->BackToPreviousWindow(WindowLayer::Critical);
    ASSERT_TRUE(back.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(back.Exception()), Engine::KeyNotFoundException);
    // A view model of the missing layer navigates nowhere.
    auto model = Model("C", WindowLayer::Critical);
    // Creating the view model succeeds without a manager; only the lookup fails.
    EXPECT_THROW(model->Manager(), Engine::ArgumentException);
}

TEST_F(WindowTest, TheBackButtonPlaysTheCloseSoundBeforeTheBackTransition) {
    Start();
    ASSERT_TRUE(context->Init().IsCompletedSuccessfully());
    auto first = Model("A");
    auto second = Model("B");
    auto a = Add<FurnishedWindow>(first);
    Frames(2);
    auto b = Add<FurnishedWindow>(second);
    Frames(2);
    // Drops the steps of both openings, so the next comparison starts at the button press.
    windowScript().Take();
    // Back button, backdrop button and notch adjuster.
    EXPECT_EQ(b->registered, 3);

    b->backButton->View()->Press();
    Frames(3);
    // The window below resumes before the closing one pauses and exits.
    EXPECT_EQ(windowScript().Take(), (Trace{"sound.UiElementClose", "A.OnResume", "B.OnPause", "B.OnExit"}));
    EXPECT_FALSE(b);
    // Every resume announces the window, the second opening of A too.
    EXPECT_EQ(opened,
              (std::vector<std::shared_ptr<ViewModels::TarskWindowViewModel<>>>{first, second, first}));

    // The backdrop closes like the back button.
    a->closeBlende->View()->Press();
    Frames(3);
    // A was the last window, so nothing resumes.
    EXPECT_EQ(windowScript().Take(), (Trace{"sound.UiElementClose", "A.OnPause", "A.OnExit"}));
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

TEST_F(WindowTest, AWindowWithoutFurnitureGetsNoBindingsAndTheTopBarIsMadeOnce) {
    Start();
    auto model = Model("A");
    auto a = Add<BareWindow>(model);
    Frames(2);
    EXPECT_EQ(a->registered, 0);
    EXPECT_EQ(model->topBarsMade, 0);

    // The scripted factory returns null, so a single call to it for two reads shows that even a
    // null top bar is remembered.
    const auto& topBar = model->TopBarViewModel();
    EXPECT_EQ(&model->TopBarViewModel(), &topBar);
    EXPECT_EQ(model->topBarsMade, 1);
}

TEST_F(WindowTest, AResultWindowHandsItsResultToEveryWaitAndAfterItsExit) {
    Start();
    auto model = std::make_shared<ScriptedResultViewModel>("R", context);
    auto window = Add<ResultWindow>(model);
    Frames(2);
    auto first = window->WaitForResult();
    auto second = window->WaitForResult();
    // Both waits share one state, so a single result completes both.
    EXPECT_EQ(first.state(), second.state());
    model->SetResult(7);
    ASSERT_TRUE(windows->BackToPreviousWindow(WindowLayer::Default).IsCompletedSuccessfully());
    Frames(3);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.Result(), 7);
    EXPECT_EQ(second.Result(), 7);

    // Never set: the default. Asked only after the exit: at once, with the result of the exit.
    auto unset = Engine::SceneObject::CreateUI("unset")->AddComponent<ResultWindow>();
    // Set up by hand, outside the window system, so the test can call OnExit itself.
    unset->Setup(std::make_shared<ScriptedResultViewModel>("U", context));
    auto waiting = unset->WaitForResult();
    ASSERT_TRUE(unset->OnExit().IsCompletedSuccessfully());
    ASSERT_TRUE(waiting.IsCompletedSuccessfully());
    // The result type is int, so its default is 0.
    EXPECT_EQ(waiting.Result(), 0);

    auto late = Engine::SceneObject::CreateUI("late")->AddComponent<ResultWindow>();
    auto lateModel = std::make_shared<ScriptedResultViewModel>("L", context);
    late->Setup(lateModel);
    lateModel->SetResult(3);
    ASSERT_TRUE(late->OnExit().IsCompletedSuccessfully());
    // Comes after the exit and must not count: the exit has fixed the result at 3, so the late
    // wait gives 3 and not 4.
    lateModel->SetResult(4);
    auto after = late->WaitForResult();
    ASSERT_TRUE(after.IsCompletedSuccessfully());
    EXPECT_EQ(after.Result(), 3);
}

TEST_F(WindowTest, ACriticalViewModelsContextAndItsChildrenAreOnTheCriticalLayer) {
    Start();
    auto critical = Model("C", WindowLayer::Critical);
    EXPECT_EQ(critical->Layer(), WindowLayer::Critical);
    EXPECT_EQ(critical->Context()->Layer(), WindowLayer::Critical);
    // The view model of another layer holds a wrapper around the given context, not that context
    // itself.
    EXPECT_NE(critical->Context(), std::static_pointer_cast<IContext>(context));
    EXPECT_EQ(critical->Manager(), windows->GetManager(WindowLayer::Critical));
    // The child names no layer; it reaches the Critical manager through the context alone.
    ChildViewModel child(critical->Context());
    EXPECT_EQ(child.Manager(), windows->GetManager(WindowLayer::Critical));
    // The wrapper is the window's own: the given context keeps its layer.
    EXPECT_EQ(context->Layer(), WindowLayer::Default);
    EXPECT_EQ(ChildViewModel(context).Manager(), windows->GetManager(WindowLayer::Default));
}

TEST_F(WindowTest, AFailedTransitionIsReportedOnceAndTheLayerGoesOn) {
    Start();
    // Keyed by the full step name, so only A's set-up returns a failed task.
    windowScript().failures["A.OnSetup"] = std::make_exception_ptr(std::runtime_error("A broke"));
    Add<BareWindow>(Model("A"));
    Frames(3);
    // Taking empties the collection, so the zero expected at the end speaks for B's opening alone.
    auto failures = Engine::UnobservedFailures::Take();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(MessageOf(failures[0]), "A broke");

    Add<BareWindow>(Model("B"));
    Frames(3);
    // A stays, below B.
    EXPECT_EQ(windowScript().Take(), (Trace{"A.OnSetup", "A.OnPause", "B.OnSetup", "B.OnResume"}));
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

TEST_F(WindowTest, StoppingEndsTheLayersLoopsAndTheManagersPumps) {
    Start();
    ASSERT_TRUE(context->Init().IsCompletedSuccessfully());
    // The baseline with two layers running. Each layer has two waits, its loop and its pump, so
    // four go in all: two on Stop and two more after a frame.
    const std::size_t waiting = Engine::detail::SuspendedFrameCount();
    // A weak pointer, because a shared one would itself keep the manager alive and the expiry
    // check below would fail.
    std::weak_ptr<ZEV::WindowManager::IWindowManager> manager = windows->GetManager(WindowLayer::Default);
    ASSERT_TRUE(context->Stop().IsCompletedSuccessfully());
    // The loop of each layer ends at once, the pump it started at its next frame.
    EXPECT_EQ(Engine::detail::SuspendedFrameCount(), waiting - 2);
    Frames(1);
    EXPECT_EQ(Engine::detail::SuspendedFrameCount(), waiting - 4);
    std::weak_ptr<Systems::WindowSystem> weak = windows;
    // The fixture and the context both own the window system, so both must let go before it can
    // expire.
    windows.reset();
    context.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(manager.expired()) << "no pump holds the manager";
    Frames(3);
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

TEST_F(WindowTest, AnIdleFrameOfTwoLayersAllocatesNothingOnceWarm) {
    // The engine's event system allocates in every frame of its own; no pointer input is needed here.
    Engine::Object::DestroyImmediate(events->sceneObject());
    Start();
    ASSERT_TRUE(context->Init().IsCompletedSuccessfully());
    context->Resume();
    Add<BareWindow>(Model("A"));
    Add<BareWindow>(Model("C", WindowLayer::Critical));
    // Five frames let the openings finish and make the one-time allocations before the count
    // begins. The context is updated by hand after each engine frame.
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        context->OnUpdate();
    }
    std::size_t allocations = 0;
    {
        AllocationCounter counter;
        for (int frame = 0; frame < 10; ++frame) {
            Frames(1);
            context->OnUpdate();
        }
        // Copied out while the counter lives, so the check that follows lies outside the counted
        // scope.
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
}

} // namespace
