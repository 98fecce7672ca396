/*
 * Connects the toast window to its view model and times each toast. The view model's show event
 * starts Show, which reads the duration and hands everything Play needs over by value. Play
 * switches the visibility on, waits, switches it off, waits again and reports back through
 * HideAnimationFinished.
 */
#include "game/ui/ToastView.h"

#include <chrono>

#include "engine/tasks/Waits.h"

namespace Tarsk::Views {

void ToastView::CreateBindings() {
    TarskWindow::CreateBindings();
    Bind().Text(text, viewModel->Text());
    // This shared_ptr points at the event but shares ownership of the view model, so the event
    // cannot outlive its owner.
    Bind().CustomEvent(std::shared_ptr<Engine::Event<>>(viewModel, &viewModel->Show()), [this] { Show().Forget(); });
}

void ToastView::OnDestroy() {
    destroyed->Cancel();
    TarskWindow::OnDestroy();
}

Engine::Task<> ToastView::Show() {
    const float duration = viewModel ? viewModel->Duration()->Value() : 0.0f;
    return Play(visibilityStateSwitch, viewModel, duration, destroyed->Token());
}

// Static, with its own references, so it touches no member of a view destroyed during a wait. A
// cancelled wait throws out of it, and HideAnimationFinished is then not called.
Engine::Task<> ToastView::Play(Engine::Ref<StateSwitch::TarskStateSwitch> visibility,
                               std::shared_ptr<ViewModels::ToastViewModel> model, float duration,
                               Engine::CancellationToken token) {
    if (visibility) visibility->ChangeState(std::string("on"));
    // For a duration of 2 s this is (2.0 + 0.5) * 1000 = 2500 ms; with the 500 ms of hiding the
    // toast takes 3 s, within ToastSystem's timeout of 4 s.
    const std::chrono::milliseconds shown(static_cast<long long>((duration + ShowAnimationTime) * 1000.0f));
    Engine::Task<> showing =
        Engine::Delay(shown, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
    co_await showing;
    if (visibility) visibility->ChangeState(std::string("off"));
    const std::chrono::milliseconds hiding(static_cast<long long>(HideAnimationTime * 1000.0f));
    Engine::Task<> hidingWait =
        Engine::Delay(hiding, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
    co_await hidingWait;
    if (model) model->HideAnimationFinished();
}

} // namespace Tarsk::Views

// The stored fields of ToastView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ToastView, TarskWindow<ViewModels::ToastViewModel>, text,
                             visibilityStateSwitch)
