/*
 * Plays a trait roll as a timed sequence around the view model's data. A new value, or the strip's
 * setup after an unlock, starts the strip and the roll sound; when the wait ends, the view model
 * works out the change, and the arrows and idle state follow. The level badge runs on a wait of
 * its own with the same duration. The waits outlive the calls that start them, so each coroutine
 * checks that the window still exists before it touches it again.
 */
#include "metagame/screens/weapons/WeaponTraitRerollView.h"

#include <chrono>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/tasks/Waits.h"
#include "game/rewards/PriceViews.h"
#include "game/ui/ScrollSnap.h"
#include "metagame/screens/weapons/WeaponTraitRerollChancesView.h"

namespace Tarsk::Views {

namespace {

void Show(const Engine::Ref<StateSwitch::TarskStateSwitch>& stateSwitch, const std::string& state) {
    if (stateSwitch) stateSwitch->ChangeState(state);
}

// The spin's time in whole milliseconds of scaled game time, ended early (false) by the token.
Engine::Task<bool> Wait(float seconds, Engine::CancellationToken token) {
    // The fraction of a millisecond is cut off: 0.25 seconds gives 250, 0.0005 gives 0.
    const auto duration = std::chrono::milliseconds(
        static_cast<long long>(seconds * static_cast<float>(WeaponTraitRerollView::millisecondsInASecond)));
    bool finished = true;
    // Cancellation becomes a false result, so the callers can end quietly instead of passing an
    // exception on; other exceptions still go through.
    try {
        auto waiting = Engine::Delay(duration, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
        co_await waiting;
    } catch (const Engine::OperationCanceledException&) {
        finished = false;
    }
    co_return finished;
}

} // namespace

void WeaponTraitRerollView::OnEnable() {
    TarskWindow::OnEnable();
    ResetArrows();
    Show(animationState, AnimationStateIdle);
    // A handle of 0 means not subscribed. The check keeps a second enable from adding the handler
    // twice, which would play the unlock spin twice.
    if (scrollSnap && !setupCompleteHandle)
        setupCompleteHandle = scrollSnap->SetupComplete.Add(Engine::Delegate<>(this, &WeaponTraitRerollView::OnSetupComplete));
}

void WeaponTraitRerollView::OnDisable() {
    if (scrollSnap && setupCompleteHandle) scrollSnap->SetupComplete.Remove(setupCompleteHandle);
    // Cleared even when the strip is already gone, so the next enable can subscribe again.
    setupCompleteHandle = 0;
    TarskWindow::OnDisable();
}

void WeaponTraitRerollView::CreateBindings() {
    TarskWindow::CreateBindings();
    const auto& vm = this->viewModel;
    if (traitRerollChancesView) Bind().Setupable(traitRerollChancesView, vm->RerollChances());
    if (price) Bind().Setupable(price, vm->Price());
    if (rerollButton) Bind().TarskButtonClick(rerollButton, vm->Reroll());
    if (value) Bind().Text(value, vm->Value());
    if (nameText) Bind().Text(nameText, vm->Name());
    if (description) Bind().Text(description, vm->Description());
    if (icon) Bind().AddressableImage(icon, vm->Icon());
    Bind().Action(vm->FakeValues(), [this](const std::vector<std::string>& texts) { ShowFakeValues(texts); });
    Bind().Action(vm->Level(), [this](const std::string& levelName) { OnLevel(levelName); });
    // Every value after the first is a roll to play.
    Bind().Action(vm->Value(), [this](const std::string&) {
        // The count is compared before it goes up: the first value finds 0 and only fills the
        // label, the second finds 1 and spins.
        if (valueChangeCount++ > 0) RerollAnimation().Forget();
    });
}

// Goes by the number of labels, not texts. With seven labels and five texts the last two are
// emptied, and an empty list clears them all; surplus texts are ignored.
void WeaponTraitRerollView::ShowFakeValues(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < fakeValues.size(); ++i)
        if (fakeValues[i]) fakeValues[i]->SetText(i < texts.size() ? texts[i] : std::string());
}

// The first level is shown at once, as no roll led to it. Later ones wait for the spin's duration,
// so the badge doesn't give away the result while the strip is moving; until then the text level
// stays on "normal".
void WeaponTraitRerollView::OnLevel(const std::string& levelName) {
    Show(textLevel, "normal");
    if (levelChangeCount++ == 0) {
        Show(iconLevel, levelName);
        Show(textLevel, levelName);
        return;
    }
    ShowLevelLater(Engine::Ref<WeaponTraitRerollView>(this), levelName).Forget();
}

// Static with its own reference and a copy of the name, because it runs on after OnLevel has
// returned and the window may be destroyed meanwhile.
Engine::Task<> WeaponTraitRerollView::ShowLevelLater(Engine::Ref<WeaponTraitRerollView> self, std::string levelName) {
    auto waiting = Wait(self->scrollAnimationDuration, self->DestroyCancellationToken());
    const bool finished = co_await waiting;
    if (!finished || !self) co_return;
    if (self->TraitThumbnailAnimation) self->TraitThumbnailAnimation->SetTrigger(levelName);
    Show(self->iconLevel, levelName);
    Show(self->textLevel, levelName);
}

void WeaponTraitRerollView::ResetArrows() {
    if (upAnim) upAnim->Rewind();
    if (downAnim) downAnim->Rewind();
    Show(arrowSwitch, "default");
}

void WeaponTraitRerollView::BumpUp() {
    Show(arrowSwitch, "isHigher");
    if (upAnim) upAnim->Play();
}

void WeaponTraitRerollView::BumpDown() {
    Show(arrowSwitch, "isLower");
    if (downAnim) downAnim->Play();
}

// A drop from 4.5 to 3 arrives as -1.5 and bumps down; exactly 0 puts the arrows back to their
// default.
void WeaponTraitRerollView::AnimateRollResult(float delta) {
    if (delta < 0)
        BumpDown();
    else if (delta > 0)
        BumpUp();
    else
        ResetArrows();
}

// Starts the strip and hands back a wait of the same length. The end is taken from the clock and
// not from the strip, so the timing also holds without one.
Engine::Task<bool> WeaponTraitRerollView::WaitForSpin() {
    if (scrollSnap) scrollSnap->Animate(scrollAnimationTargetIndex, scrollAnimationLoopCount, scrollAnimationDuration);
    auto waiting = Wait(scrollAnimationDuration, DestroyCancellationToken());
    return waiting;
}

Engine::Task<> WeaponTraitRerollView::RerollAnimation() {
    Engine::Ref<WeaponTraitRerollView> self(this);
    // The copy keeps the view model alive across the wait, whatever happens to the window's own
    // pointer.
    auto vm = viewModel;
    if (!vm) co_return;
    ResetArrows();
    Show(animationState, AnimationStateActive);
    vm->StartRoll();
    auto spinning = WaitForSpin();
    const bool finished = co_await spinning;
    if (!finished || !self) co_return;
    // Must come before RollDelta is read, since this call stores the new difference there.
    vm->RollFinished(vm->TraitLevel());
    // Each roll shows its own result, also when it moved as far as the one before.
    AnimateRollResult(vm->RollDelta()->Value());
    Show(animationState, AnimationStateIdle);
}

// The spin after an unlock, started by the strip's setup and not by a value change. The icon shows
// "bronze" during the spin and gets the real level only when the wait has finished.
Engine::Task<> WeaponTraitRerollView::AutoScroll() {
    Engine::Ref<WeaponTraitRerollView> self(this);
    auto vm = viewModel;
    if (!vm) co_return;
    Show(animationState, AnimationStateActive);
    vm->StartRoll();
    Show(iconLevel, "bronze");
    auto spinning = WaitForSpin();
    const bool finished = co_await spinning;
    if (!finished || !self) co_return;
    Show(iconLevel, vm->Level()->Value());
    vm->RollFinished(vm->TraitLevel());
    AnimateRollResult(vm->RollDelta()->Value());
    Show(animationState, AnimationStateIdle);
}

void WeaponTraitRerollView::OnSetupComplete() {
    // The strip can report its setup while no view model is assigned, so that is tested first.
    if (viewModel && viewModel->IsUnlock()) AutoScroll().Forget();
}

} // namespace Tarsk::Views

// The stored fields of WeaponTraitRerollView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponTraitRerollView, TarskWindow<ViewModels::WeaponTraitRerollViewModel>,
                             rerollButton, value, iconLevel, textLevel, animationState, fakeValues, price, icon,
                             scrollSnap, scrollAnimationDuration, scrollAnimationLoopCount, scrollAnimationTargetIndex,
                             TraitThumbnailAnimation, traitRerollChancesView, arrowSwitch, nameText, description, upAnim,
                             downAnim)
