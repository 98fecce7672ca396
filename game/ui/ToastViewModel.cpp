/*
 * Carries the toast system's show signal to the view, and the view's finished hide animation back
 * as the hidden signal that lets the next toast come.
 */
#include "game/ui/ToastViewModel.h"

#include "game/context/SignalWatcher.h"
#include "game/ui/ToastSignals.h"

namespace Tarsk::ViewModels {

ToastViewModel::ToastViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel(context, WindowLayer::Critical) {
    Register(std::make_shared<Code::Signals::SignalWatcher<std::string, float>>(
        [this](const std::string& newText, const float& newDuration) {
            // Both values are set before the event fires, because ToastView reads the duration in
            // its handler.
            text->Setup(newText);
            duration->Setup(newDuration);
            show.Invoke();
        },
        Context()->Signals().Get<Systems::ShowToastSignal>()));
}

void ToastViewModel::HideAnimationFinished() {
    if (const auto& context = Context()) context->Signals().Get<Systems::ToastHiddenSignal>()->Dispatch();
}

} // namespace Tarsk::ViewModels
