/*
 * Connects the row's widgets to its view model, skipping those that are not set. All bindings are
 * direct except the value text, which goes through WriteValue so that later values can be delayed.
 * Each delayed write is a separate task, tied to a token that the next value or the row's
 * destruction cancels.
 */
#include "metagame/screens/weapons/WeaponTraitView.h"

#include <chrono>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/tasks/Waits.h"
#include "game/rewards/PriceViews.h"
#include "metagame/screens/weapons/WeaponTraitPreyTokenView.h"

namespace Tarsk::Views {

namespace {

// Writes the text once the delay has passed, unless the token ends the wait or the label is gone.
Engine::Task<> WriteLater(Engine::Ref<Engine::TextLabel> label, std::string text, std::chrono::milliseconds delay,
                          Engine::CancellationToken token) {
    // The label and text are held by value, as this task outlives the call that started it.
    // Cancelling is an expected end here, so the exception is swallowed and the flag skips the
    // write.
    bool finished = true;
    try {
        auto waiting = Engine::Delay(delay, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
        co_await waiting;
    } catch (const Engine::OperationCanceledException&) {
        finished = false;
    }
    // The label is tested after the wait because it can disappear during it.
    if (finished && label) label->SetText(std::move(text));
}

} // namespace

void WeaponTraitView::CreateBindings() {
    TarskView::CreateBindings();
    const auto& vm = this->viewModel;
    if (unlockPrice) Bind().Setupable(unlockPrice, vm->UnlockPrice());
    // The pairs share one loop, so a new state switch needs just another pair here.
    for (auto [stateSwitch, source] : {std::pair{state, vm->State()}, std::pair{lockState, vm->LockState()},
                                       std::pair{canReroll, vm->CanReroll()}, std::pair{canUnlock, vm->CanUnlock()},
                                       std::pair{selected, vm->Selected()}, std::pair{level, vm->Level()}})
        if (stateSwitch) Bind().StateSwitch(stateSwitch, source);
    for (auto [target, command] : {std::pair{button, vm->Clicked()}, std::pair{unlockButton, vm->Unlock()},
                                   std::pair{rerollButton, vm->Reroll()}})
        if (target) Bind().TarskButtonClick(target, command);
    if (nameText) Bind().Text(nameText, vm->Name());
    if (icon) Bind().AddressableImage(icon, vm->Icon());
    if (weaponTraitPreys) Bind().Setupable(weaponTraitPreys, vm->WeaponTraitPreyViewModel());
    if (tooltip) Bind().Tooltip(tooltip, vm->TooltipCommand());
    if (unlockTooltip) Bind().Tooltip(unlockTooltip, vm->UnlockTooltipCommand());
    if (value) Bind().Action(vm->Value(), [this](const std::string& text) { WriteValue(text); });
}

void WeaponTraitView::WriteValue(const std::string& text) {
    // The first value has nothing to wait for.
    if (count++ == 0) {
        value->SetText(text);
        return;
    }
    // Cancelling first keeps two waiting writes from both landing.
    if (pendingWrite) pendingWrite->Cancel();
    // Ends with the row, or when a later value comes first.
    pendingWrite = Engine::CancellationTokenSource::CreateLinkedTokenSource({DestroyCancellationToken()});
    // Seconds to whole milliseconds: 1 gives 1000, 0.25 gives 250.
    const auto delay = std::chrono::milliseconds(static_cast<long long>(valueUpdateDelay * 1000.0f));
    WriteLater(value, text, delay, pendingWrite->Token()).Forget();
}

} // namespace Tarsk::Views

// The stored fields of WeaponTraitView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponTraitView, Engine::UIBehaviour, state, lockState, button, nameText,
                             unlockPrice, value, unlockButton, rerollButton, canReroll, canUnlock, selected, level,
                             icon, weaponTraitPreys, valueUpdateDelay, tooltip, unlockTooltip)
