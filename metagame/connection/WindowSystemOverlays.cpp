/*
 * Opens both overlays through the window system found in the context, which is held weakly and
 * looked up anew on each call. The error overlay is started and left to itself, while the
 * connection-issues task finishes only after its window closes.
 */
#include "metagame/connection/WindowSystemOverlays.h"

#include "game/ui/ErrorView.h"
#include "game/ui/IWindowSystem.h"
#include "metagame/screens/loading/ConnectionIssuesView.h"

namespace Tarsk::Systems {

void WindowSystemOverlays::OpenErrorOverlay() {
    auto owner = context.lock();
    auto windows = owner ? owner->Get<IWindowSystem>() : nullptr;
    if (!windows) return;
    auto model = std::make_shared<ViewModels::ErrorViewModel>(owner, ViewModels::ErrorViewModel::Type::Default);
    windows->OverlayWindow<Views::ErrorView>(std::move(model)).Forget();
}

Engine::Task<> WindowSystemOverlays::OpenConnectionIssues() {
    auto owner = context.lock();
    auto windows = owner ? owner->Get<IWindowSystem>() : nullptr;
    // With no context or window system the task completes at once, so the caller is not left
    // waiting.
    if (!windows) co_return;
    auto model = std::make_shared<ViewModels::ConnectionIssuesViewModel>(owner);
    Engine::Task<Engine::Ref<Views::ConnectionIssuesView>> opening =
        windows->OverlayWindow<Views::ConnectionIssuesView>(std::move(model));
    Engine::Ref<Views::ConnectionIssuesView> window = co_await opening;
    auto view = window.Lock();
    // A window that can no longer be locked counts as closed.
    if (!view) co_return;
    Engine::Task<> closing = view->WaitForClose();
    co_await closing;
}

} // namespace Tarsk::Systems
