/*
 * Turns presses and movements of a virtual device into input action phases and checks the tasks
 * that wait for them, along with a component that passes an action on to a button. A queued
 * control event takes effect in the next frame, after which task states and listener counts are
 * read directly. The counts matter as much as the results: what a wait, handler or binding adds to
 * an action has to be gone once it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputActionAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "game/input/AsyncInputActionHandler.h"
#include "game/input/AsyncTaskExtensions.h"
#include "game/input/InputActionPointerEventBinding.h"
#include "game/tests/input/InputTestSupport.h"

using namespace Engine;
using Tarsk::Utils::AsyncInputActionHandler;
using Tarsk::Utils::AsyncTaskExtensions;
using Context = InputAction::CallbackContext;

namespace {

class AsyncInputActionTest : public Tarsk::Testing::VirtualDeviceTest {
protected:
    void SetUp() override {
        VirtualDeviceTest::SetUp();
        shoot.Enable();
        look.Enable();
    }
    void TearDown() override {
        shoot.Disable();
        look.Disable();
        VirtualDeviceTest::TearDown();
    }
    void Press(float value) {
        InputSystem::QueueControlEvent(*device->Shoot(), value);
        Frames(1);
    }
    // Sums the three phases, so a listener left on the wrong one shows up as well.
    static std::size_t Listeners(const InputAction& action) {
        return action.started.Count() + action.performed.Count() + action.canceled.Count();
    }

    InputAction shoot{"shoot", InputActionType::Button, "<KTVRVirtualDevice>/shoot"};
    InputAction look{"look", InputActionType::Value, "<KTVRVirtualDevice>/look"};
};

// Both the one-shot call and the handler have to heed the token before subscribing: the task they
// return is already cancelled, with no frame run.
TEST_F(AsyncInputActionTest, ATokenCancelledBeforeTheWaitGivesACancelledTaskAndNoListener) {
    CancellationTokenSource source;
    source.Cancel();
    Task<Context> wait = AsyncTaskExtensions::OnPerformedAsync(shoot, source.Token());
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(Listeners(shoot), 0u);

    AsyncInputActionHandler handler(shoot, source.Token(), false);
    EXPECT_TRUE(handler.OnStartedAsync().IsCanceled());
    EXPECT_EQ(Listeners(shoot), 0u);
}

// Cancel settles the task and detaches the listener within the call. The press afterwards shows
// that a late callback can't turn the cancelled wait into a result.
TEST_F(AsyncInputActionTest, CancellingWhileWaitingEndsTheWaitCancelledAndRemovesTheListener) {
    CancellationTokenSource source;
    Task<Context> wait = AsyncTaskExtensions::OnPerformedAsync(shoot, source.Token());
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_EQ(shoot.performed.Count(), 1u);

    source.Cancel();
    EXPECT_TRUE(wait.IsCanceled()) << "never a result";
    EXPECT_EQ(Listeners(shoot), 0u);
    Press(1);
    EXPECT_TRUE(wait.IsCanceled());
}

// A value action performs for each change, so two events in one frame give two callbacks for one
// wait. The times tell them apart: a result of 200 would mean that the second overwrote the first.
TEST_F(AsyncInputActionTest, TheFirstCallbackWinsAndTheWaitDetachesWhenItCompletes) {
    Task<Context> wait = AsyncTaskExtensions::OnPerformedAsync(look);
    // Two performed notifications in one input update.
    InputSystem::QueueControlEvent(*device->Look(), Vector2(1, 2), 100);
    InputSystem::QueueControlEvent(*device->Look(), Vector2(3, 4), 200);
    Frames(1);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(wait.Result().time, 100) << "the first context";
    EXPECT_EQ(wait.Result().control, device->Look());
    EXPECT_EQ(wait.Result().phase, InputActionPhase::Performed);
    EXPECT_EQ(Listeners(look), 0u) << "callOnce: detached as soon as the wait completed";

    InputSystem::QueueControlEvent(*device->Look(), Vector2(5, 6));
    Frames(1);
    EXPECT_EQ(wait.Result().time, 100) << "a later callback changes nothing";
}

// Both waits are in place before the press, each on its own phase, so pressing completes one and
// releasing the other.
TEST_F(AsyncInputActionTest, StartedAndCanceledFormsCompleteAtTheirPhases) {
    Task<Context> started = AsyncTaskExtensions::OnStartedAsync(shoot);
    Task<Context> canceled = AsyncTaskExtensions::OnCancelledAsync(shoot);
    Press(1);
    ASSERT_TRUE(started.IsCompletedSuccessfully());
    EXPECT_EQ(started.Result().phase, InputActionPhase::Started);
    EXPECT_FALSE(canceled.IsCompleted());
    Press(0);
    ASSERT_TRUE(canceled.IsCompletedSuccessfully());
    EXPECT_EQ(canceled.Result().phase, InputActionPhase::Canceled);
    EXPECT_EQ(canceled.Result().ReadValue<float>(), 0);
    EXPECT_EQ(Listeners(shoot), 0u);
}

TEST_F(AsyncInputActionTest, AnAwaitingFlowResumesWithTheContext) {
    int presses = 0;
    // The coroutine reaches its captures through the closure, so flow has to stay alive until the
    // task completes. The call runs up to the first co_await, which puts a listener in place
    // before the first press.
    auto flow = [&]() -> Task<> {
        for (int i = 0; i < 2; ++i) {
            Task<Context> next = AsyncTaskExtensions::OnPerformedAsync(shoot);
            Context context = co_await next;
            presses += context.ReadValue<float>() == 1;
        }
    };
    Task<> running = flow();
    Press(1);
    Press(0);
    EXPECT_FALSE(running.IsCompleted());
    Press(1);
    EXPECT_TRUE(running.IsCompletedSuccessfully());
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(Listeners(shoot), 0u);
}

// The handler keeps one subscription for all its waits on a phase, while a wait made after a
// result gets a fresh task. Disposal ends the subscription and cancels what is still pending.
TEST_F(AsyncInputActionTest, AHandlerWithoutCallOnceStaysSubscribedUntilDisposed) {
    CancellationTokenSource source;
    {
        AsyncInputActionHandler handler(shoot, source.Token(), false);
        Task<Context> first = handler.OnPerformedAsync();
        Press(1);
        EXPECT_TRUE(first.IsCompletedSuccessfully());
        EXPECT_EQ(shoot.performed.Count(), 1u) << "still subscribed after its result";

        Task<Context> second = handler.OnPerformedAsync();
        EXPECT_EQ(shoot.performed.Count(), 1u) << "one listener however many waits";
        Press(0);
        Press(1);
        EXPECT_TRUE(second.IsCompletedSuccessfully());

        // Stays unanswered, so Dispose has a pending wait to cancel.
        Task<Context> third = handler.OnPerformedAsync();
        handler.Dispose();
        EXPECT_TRUE(third.IsCanceled());
        EXPECT_EQ(Listeners(shoot), 0u);
        EXPECT_TRUE(handler.OnPerformedAsync().IsCanceled()) << "a disposed handler subscribes nothing";
        EXPECT_EQ(Listeners(shoot), 0u);
    }
    // A registration left on the token would call into the destroyed handler here.
    source.Cancel(); // the destroyed handler's registration is gone
}

TEST_F(AsyncInputActionTest, ADestroyedHandlerLeavesNoListener) {
    {
        // The default token is never cancelled and Dispose isn't called, so the destructor alone
        // has to detach.
        AsyncInputActionHandler handler(shoot, {}, false);
        handler.OnStartedAsync();
        EXPECT_EQ(shoot.started.Count(), 1u);
    }
    EXPECT_EQ(Listeners(shoot), 0u);
    Press(1);
}

class PointerEventBindingTest : public Tarsk::Testing::VirtualDeviceTest {
protected:
    void SetUp() override {
        VirtualDeviceTest::SetUp();
        SceneObject::Create("events")->AddComponent<EventSystem>();
        asset = Object::Create<InputActionAsset>();
        asset->maps.push_back({"Hunt", {{"Shoot", InputActionType::Button, {"<KTVRVirtualDevice>/shoot"}}}});
        asset->Enable();
    }
    // Adds the binding while the object is inactive, so its asset and path are set before it
    // starts. A Button has to be on the object before this call, or the binding subscribes
    // nothing.
    Ref<Tarsk::Utils::InputActionPointerEventBinding> Binding(const Ref<SceneObject>& object) {
        object->SetActive(false);
        auto binding = object->AddComponent<Tarsk::Utils::InputActionPointerEventBinding>();
        binding->inputActionReference.asset = asset;
        binding->inputActionReference.actionPath = "Hunt/Shoot";
        object->SetActive(true);
        Frames(1); // Start
        return binding;
    }
    void Press(float value) {
        InputSystem::QueueControlEvent(*device->Shoot(), value);
        Frames(1);
    }
    Ref<InputActionAsset> asset;
};

// Started and canceled each get one listener and stand for pointer down and up. The object is gone
// after the next frame, and the last press must then reach no listener, though the asset and its
// action live on.
TEST_F(PointerEventBindingTest, TheActionPressesAndReleasesThePlainButtonOnTheSameObject) {
    auto object = SceneObject::CreateUI("shoot");
    object->AddComponent<Image>();
    auto button = object->AddComponent<Button>();
    Binding(object);
    InputAction* action = asset->FindAction("Hunt/Shoot");
    EXPECT_EQ(action->started.Count(), 1u);
    EXPECT_EQ(action->canceled.Count(), 1u);

    Press(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed) << "started: pointer down";
    Press(0);
    EXPECT_NE(button->currentSelectionState(), Selectable::SelectionState::Pressed) << "canceled: pointer up";

    Object::Destroy(object);
    Frames(1);
    EXPECT_EQ(action->started.Count(), 0u);
    EXPECT_EQ(action->canceled.Count(), 0u);
    Press(1);
}

// As nothing was subscribed, the binding has nothing to remove when it is destroyed and must cope
// with that.
TEST_F(PointerEventBindingTest, WithoutAButtonNothingHappensAlsoAtDestroy) {
    auto object = SceneObject::CreateUI("plain");
    Binding(object);
    InputAction* action = asset->FindAction("Hunt/Shoot");
    EXPECT_EQ(action->started.Count() + action->canceled.Count(), 0u);
    Press(1);
    Object::Destroy(object);
    Frames(1);
    Press(0);
    EXPECT_EQ(action->started.Count() + action->canceled.Count(), 0u);
}

// The frame between the two destructions lets the asset go first, so the binding is torn down
// after the owner of its action. There are no expectations: the test passes by reaching its end.
TEST_F(PointerEventBindingTest, AnAssetDestroyedFirstLeavesTheBindingSafe) {
    auto object = SceneObject::CreateUI("shoot");
    object->AddComponent<Image>();
    object->AddComponent<Button>();
    Binding(object);
    Object::Destroy(asset);
    Frames(1);
    Object::Destroy(object);
    Frames(1);
}

} // namespace
