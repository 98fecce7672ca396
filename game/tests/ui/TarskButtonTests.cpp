/*
 * Drives a button through injected pointer and submit input and through direct calls, then checks
 * the state it shows, its click event and the event system's selection. The fixture supplies one
 * button with a counting click listener, and tests that need the exact order of transitions create
 * a recording subclass as well. Injected input is followed by a frame before its effect is
 * checked, while Press and SetInteractable are checked as soon as they return. The later tests
 * cover awaiting a click and the bindings that attach listeners to events with On and detach them
 * with Off.
 */
#include <gtest/gtest.h>

#include <memory>

#include <utility>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiProfiler.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/ActivatableTarskButtonBinding.h"
#include "game/ui/CustomEventBinding.h"
#include "game/ui/TarskButtonClickBinding.h"
#include "mvvm/mvvm/ModifiableValue.h"

using Engine::CanvasGroup;
using Engine::PointerEventData;
using Tarsk::Views::TarskButton;

namespace {

// Records every state transition it is asked for, then shows it as the button does.
class RecordingButton : public TarskButton {
public:
    // In order of request; the bool is the instant flag, true for the transition made on enable
    // and false for those a submit makes.
    std::vector<std::pair<ItemState, bool>> transitions;
    // Calls the enable hook a second time with no disable in between, which lets a test check that
    // the handling is not repeated.
    void EnableAgain() { OnEnable(); }

protected:
    // The request is recorded before the base class acts on it. The base call has to stay: without
    // it the state switch would not move and Shown would not follow the transitions.
    void DoStateTransition(ItemState state, bool instant) override {
        transitions.emplace_back(state, instant);
        TarskButton::DoStateTransition(state, instant);
    }
};

class TarskButtonTest : public Tarsk::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        button = Button();
        // This listener is already on the event when a test body starts, so tests that count
        // listeners compare with a count taken beforehand instead of a fixed number.
        clickHandle = button->onClick().Add([this] { ++clicks; });
        Frames(1);
    }

    // Injects the press and runs one frame, so the asserts after it see the button with the event
    // handled. Up does the same for the release.
    void Down(PointerEventData::InputButton which = PointerEventData::InputButton::Left) {
        events->InjectPointerDown(centre, 0, which);
        Frames(1);
    }
    void Up() {
        events->InjectPointerUp(centre);
        Frames(1);
    }

    Engine::Ref<TarskButton> button;
    Engine::EventHandle clickHandle = 0;
    int clicks = 0;
};

TEST_F(TarskButtonTest, ShowsPressedWhileThePrimaryPointerIsDownOnItAndTracksInsideWithoutShowingIt) {
    EXPECT_EQ(Shown(button), "normal") << "the enable shows the current state";
    // Hovering changes isPointerInside but not the shown state, so the later change to "pressed"
    // comes from the press alone.
    events->InjectPointerMove(centre);
    Frames(1);
    EXPECT_TRUE(button->isPointerInside());
    EXPECT_EQ(Shown(button), "normal") << "inside is tracked, not shown";
    Down();
    EXPECT_TRUE(button->isPointerDown());
    EXPECT_EQ(Shown(button), "pressed");
    EXPECT_EQ(events->currentSelectedGameObject(), button->sceneObject()) << "a press selects it";
    EXPECT_TRUE(button->hasSelection());
    Up();
    EXPECT_EQ(Shown(button), "normal");
    EXPECT_EQ(clicks, 1);
    // The profiler marker is counted apart from the listener: one click gives one marker and one
    // call. The disabled case below expects zero of both.
    EXPECT_EQ(Engine::UiProfiler::markerCount("Button.onClick"), 1);
    events->InjectPointerMove({10, 10});
    Frames(1);
    EXPECT_FALSE(button->isPointerInside());
}

TEST_F(TarskButtonTest, ASecondaryButtonNeitherPressesNorClicks) {
    Down(PointerEventData::InputButton::Right);
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_EQ(Shown(button), "normal");
    Up();
    EXPECT_EQ(clicks, 0);
}

// Covers both ways to click, the pointer and a direct Press. The button is then turned on again
// and pressed once, so the final count of 1 shows that the earlier attempts were dropped and not
// kept for later.
TEST_F(TarskButtonTest, NotInteractableShowsDisabledAndIgnoresClicksAndPress) {
    button->SetInteractable(false);
    EXPECT_EQ(Shown(button), "disabled");
    events->InjectClick(centre);
    Frames(1);
    button->Press();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Engine::UiProfiler::markerCount("Button.onClick"), 0);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "a press does not select a disabled button";
    button->SetInteractable(true);
    EXPECT_EQ(Shown(button), "normal");
    button->Press();
    EXPECT_EQ(clicks, 1);
}

// The click is there to select the button. Turning it off must clear both the event system's
// selection and the button's own flag, and no frame runs in between, so this happens inside
// SetInteractable.
TEST_F(TarskButtonTest, TurningInteractableOffWhileSelectedClearsTheSelection) {
    events->InjectClick(centre);
    Frames(1);
    ASSERT_EQ(events->currentSelectedGameObject(), button->sceneObject());
    button->SetInteractable(false);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(button->hasSelection());
    EXPECT_EQ(Shown(button), "disabled");
}

TEST_F(TarskButtonTest, SettingInteractableToItsValueMakesNoTransition) {
    auto recording = Button<RecordingButton>();
    // Creating the button already recorded its enable transition, which would otherwise be counted
    // here.
    recording->transitions.clear();
    recording->SetInteractable(true);
    EXPECT_TRUE(recording->transitions.empty());
    recording->SetInteractable(false);
    // The second call repeats the value just set, so the two calls together add one transition,
    // not two.
    recording->SetInteractable(false);
    EXPECT_EQ(recording->transitions.size(), 1u);
}

// The button sits under inner, which sits under outer, and its state follows from the groups met
// on the way up. Each group change is checked without running a frame, so the button reacts to the
// change itself.
TEST_F(TarskButtonTest, CanvasGroupsThatForbidInteractionDisableItUpToAGroupThatIgnoresItsParents) {
    auto outer = Panel("outer");
    auto outerGroup = outer->AddComponent<CanvasGroup>();
    auto inner = Panel("inner", outer->transform());
    auto innerGroup = inner->AddComponent<CanvasGroup>();
    auto grouped = Button(true, inner->transform());
    // Feeds the same counter as the fixture's button. Press is called on the grouped button alone
    // here, so the count still tells whether that one clicked.
    grouped->onClick().Add([this] { ++clicks; });
    Frames(1);
    ASSERT_EQ(Shown(grouped), "normal");

    outerGroup->SetInteractable(false);
    EXPECT_EQ(Shown(grouped), "disabled");
    EXPECT_EQ(grouped->CurrentItemState(), TarskButton::ItemState::Disabled);
    grouped->Press();
    EXPECT_EQ(clicks, 0);
    events->InjectPointerMove(centre);
    Frames(1);
    EXPECT_TRUE(grouped->isPointerInside()) << "tracking goes on while disabled";

    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_EQ(Shown(grouped), "normal") << "the walk stops at the group that ignores its parents";
    grouped->Press();
    EXPECT_EQ(clicks, 1);

    // Ignoring the parents does not exempt a group from its own setting: inner still ignores outer
    // here, yet its own false disables the button.
    innerGroup->SetInteractable(false);
    EXPECT_EQ(Shown(grouped), "disabled");
    innerGroup->SetInteractable(true);
    // From here outer counts again and still forbids interaction, so the button returns to
    // "normal" only with the next line, which allows it there too.
    innerGroup->SetIgnoreParentGroups(false);
    outerGroup->SetInteractable(true);
    EXPECT_EQ(Shown(grouped), "normal");
}

// The group forbids interaction before the button exists, so no later group change can inform the
// button. It has to look at its groups when it is enabled.
TEST_F(TarskButtonTest, AButtonEnabledUnderAForbiddingGroupStartsDisabled) {
    auto outer = Panel("outer");
    outer->AddComponent<CanvasGroup>()->SetInteractable(false);
    auto grouped = Button(true, outer->transform());
    EXPECT_EQ(Shown(grouped), "disabled");
    EXPECT_FALSE(grouped->IsInteractable());
}

TEST_F(TarskButtonTest, MovingUnderAForbiddingGroupDisablesIt) {
    auto outer = Panel("outer");
    outer->AddComponent<CanvasGroup>()->SetInteractable(false);
    // Neither the button's own flag nor the group changes here. The new parent alone must make the
    // button evaluate its groups again.
    button->transform()->SetParent(outer->transform(), false);
    EXPECT_EQ(Shown(button), "disabled");
}

TEST_F(TarskButtonTest, WithoutStateSwitchItStillClicks) {
    // Takes the fixture's button out of the way, so the click at the centre is left to the button
    // without a state switch.
    button->sceneObject()->SetActive(false);
    auto plain = Button(false);
    int plainClicks = 0;
    plain->onClick().Add([&] { ++plainClicks; });
    events->InjectClick(centre);
    Frames(1);
    EXPECT_EQ(plainClicks, 1);
    plain->SetInteractable(false);
    plain->Press();
    EXPECT_EQ(plainClicks, 1);
}

TEST_F(TarskButtonTest, SubmitClicksShowsPressedThenTheCurrentState) {
    button->sceneObject()->SetActive(false);
    auto recording = Button<RecordingButton>();
    int submitted = 0;
    recording->onClick().Add([&] { ++submitted; });
    events->SetSelectedGameObject(recording->sceneObject());
    // Cleared after the selection is set, so the list holds just what the submit causes: Pressed,
    // then Normal, neither of them instant.
    recording->transitions.clear();
    events->InjectSubmit();
    Frames(1);
    EXPECT_EQ(submitted, 1);
    using S = TarskButton::ItemState;
    EXPECT_EQ(recording->transitions, (std::vector<std::pair<S, bool>>{{S::Pressed, false}, {S::Normal, false}}));
    EXPECT_EQ(Shown(recording), "normal");

    recording->SetInteractable(false);
    recording->transitions.clear();
    // Selected again after the disabling, because turning interactable off clears the selection.
    // Without this the submit would have no target and the check would pass without testing the
    // disabled button.
    events->SetSelectedGameObject(recording->sceneObject());
    events->InjectSubmit();
    Frames(1);
    EXPECT_EQ(submitted, 1);
    EXPECT_TRUE(recording->transitions.empty());
}

TEST_F(TarskButtonTest, EnableHandlingRunsOnceAndDisablingResetsToNormalAtOnce) {
    auto recording = Button<RecordingButton>();
    using S = TarskButton::ItemState;
    // Enabling asks for the current state once, with instant set to true.
    EXPECT_EQ(recording->transitions, (std::vector<std::pair<S, bool>>{{S::Normal, true}}));
    recording->EnableAgain();
    EXPECT_EQ(recording->transitions.size(), 1u) << "enabling twice runs the handling once";

    button->sceneObject()->SetActive(false);
    Down();
    ASSERT_EQ(Shown(recording), "pressed");
    // Disabled while held down: the shown state, the pressed flag and the selection are all reset
    // before the call returns, with no pointer release and no frame.
    recording->SetEnabled(false);
    EXPECT_EQ(Shown(recording), "normal");
    EXPECT_FALSE(recording->isPointerDown());
    EXPECT_FALSE(recording->hasSelection());
    recording->transitions.clear();
    recording->SetEnabled(true);
    EXPECT_EQ(recording->transitions, (std::vector<std::pair<S, bool>>{{S::Normal, true}})) << "enabled again";
}

TEST_F(TarskButtonTest, OnClickAsyncCompletesAtTheNextClickAndLeavesNoListener) {
    const std::size_t before = button->onClick().Count();
    Engine::Task<> click = button->OnClickAsync();
    // Waiting for a click is done with a listener on the event. It must be gone once the task
    // completes, or repeated waits would pile up listeners.
    EXPECT_EQ(button->onClick().Count(), before + 1);
    EXPECT_FALSE(click.IsCompleted());
    events->InjectClick(centre);
    Frames(1);
    EXPECT_TRUE(click.IsCompleted());
    EXPECT_FALSE(click.IsCanceled());
    EXPECT_EQ(button->onClick().Count(), before);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TarskButtonTest, OnClickAsyncEndsCancelledWithItsTokenAndLeavesNoListener) {
    const std::size_t before = button->onClick().Count();
    Engine::CancellationTokenSource source;
    Engine::Task<> click = button->OnClickAsync(source.Token());
    // Cancelling ends the task and removes its listener within the call, without a frame. The
    // Press that follows reaches the fixture's listener, so cancelling the wait leaves other
    // listeners in place.
    source.Cancel();
    EXPECT_TRUE(click.IsCanceled());
    EXPECT_EQ(button->onClick().Count(), before);
    button->Press();
    EXPECT_EQ(clicks, 1);

    Engine::Task<> already = button->OnClickAsync(source.Token());
    EXPECT_TRUE(already.IsCanceled()) << "a cancelled token ends it at once";
    // With a token that is already cancelled, the count must not grow at all, since no click or
    // later cancel would come to remove a listener.
    EXPECT_EQ(button->onClick().Count(), before);
}

// The event bindings of the button: off they hear nothing, on twice listens once, a click fires the
// command with the model (its failure goes to the unobserved failures), no command does nothing.
TEST_F(TarskButtonTest, ClickBindingFiresTheCommandWithTheModelOnlyWhileOn) {
    auto command = std::make_shared<Tarsk::Testing::RecordingCommand>();
    auto binding = std::make_shared<Tarsk::Views::TarskButtonClickBinding>(button, ZEV::Base::Boxed(std::string("m")), command);
    const std::size_t before = button->onClick().Count();
    button->Press();
    EXPECT_TRUE(command->fired.empty()) << "off";
    binding->On();
    binding->On();
    EXPECT_EQ(button->onClick().Count(), before + 1);
    // The command records its call even though it is set to fail, so fired grows to 1 while the
    // failure turns up among the unobserved ones and does not come out of Press.
    command->failure = std::make_exception_ptr(Engine::InvalidOperationException("boom"));
    button->Press();
    ASSERT_EQ(command->fired.size(), 1u);
    ASSERT_NE(command->fired[0].TryGet<std::string>(), nullptr);
    EXPECT_EQ(*command->fired[0].TryGet<std::string>(), "m");
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u) << "the command's failure is not the button's";
    binding->Off();
    button->Press();
    EXPECT_EQ(command->fired.size(), 1u);
    EXPECT_EQ(button->onClick().Count(), before);

    auto empty = std::make_shared<Tarsk::Views::TarskButtonClickBinding>(button, ZEV::Base::Boxed(), nullptr);
    empty->On();
    EXPECT_NO_THROW(button->Press());
    // No Off is called here. Releasing the last pointer destroys the binding, which must detach
    // its own listener.
    empty.reset();
    EXPECT_EQ(button->onClick().Count(), before) << "a binding destroyed while on leaves the event";
}

TEST_F(TarskButtonTest, ActivatableBindingWritesInteractableWithItsTransition) {
    auto flag = std::make_shared<ZEV::MVVM::ModifiableValue<bool>>(false);
    Tarsk::Views::ActivatableTarskButtonBinding binding(button, flag);
    // On writes the flag's current value at once, so false disables the button before any change
    // arrives. A later Setup(true) then passes through the same binding.
    binding.On();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(Shown(button), "disabled");
    flag->Setup(true);
    EXPECT_EQ(Shown(button), "normal");
    EXPECT_THROW(Tarsk::Views::ActivatableTarskButtonBinding(Engine::Ref<TarskButton>(), flag), Engine::ArgumentException);
}

TEST_F(TarskButtonTest, CustomEventBindingCallsItsCallbackWhileOn) {
    auto model = std::make_shared<Engine::Event<>>();
    Engine::Event<>& event = *model;
    int called = 0;
    Tarsk::Views::CustomEventBinding binding(model, [&] { ++called; });
    // The event is invoked before On, while on and after Off. A total of 1 shows that just the
    // middle call was heard, and that the second On did not add a second listener.
    event.Invoke();
    binding.On();
    binding.On();
    event.Invoke();
    binding.Off();
    event.Invoke();
    EXPECT_EQ(called, 1);
    Tarsk::Views::CustomEventBinding none(model, {});
    none.On();
    EXPECT_NO_THROW(event.Invoke());
}

TEST_F(TarskButtonTest, CustomEventBindingLeavesTheEventOfAModelThatWentAlone) {
    // The event is a member of a view model the binding does not own.
    struct Model {
        Engine::Event<> changed;
    };
    auto model = std::make_shared<Model>();
    int called = 0;
    // The aliasing constructor makes a pointer to the member that shares ownership with the whole
    // model, so the event lives exactly as long as the model does.
    auto binding = std::make_unique<Tarsk::Views::CustomEventBinding>(
        std::shared_ptr<Engine::Event<>>(model, &model->changed), [&] { ++called; });
    binding->On();
    model->changed.Invoke();
    model.reset();
    // Off and then the destructor run after the test has dropped its model pointer, so neither may
    // rely on the event still being there.
    EXPECT_NO_THROW(binding->Off());
    EXPECT_NO_THROW(binding.reset());
    EXPECT_EQ(called, 1);
}

} // namespace
