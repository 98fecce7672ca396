#pragma once
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/scene/Type.h"
#include "ui/windows/IWindow.h"

namespace ZEV::WindowManager::detail {

// Fails with InvalidCastException when a live window is not of `type` (or derived from it); none
// passes as none.
void CheckWindowType(const WindowRef& window, const Engine::Type& type);

template <class TWindow>
Engine::Ref<TWindow> CastWindow(const WindowRef& window) {
    if (!window) return {};
    CheckWindowType(window, Engine::Type::Of<TWindow>());
    return window.template Cast<TWindow>();
}

// The window of an untyped creation as a TWindow. Written with a completion source rather than a
// coroutine: GCC 12 reports a false maybe-uninitialized for coroutine results holding weak pointers.
template <class TWindow>
Engine::Task<Engine::Ref<TWindow>> CastWindowTask(const Engine::Task<WindowRef>& created) {
    Engine::TaskCompletionSource<Engine::Ref<TWindow>> source;
    // The continuation runs only from this state, so it need not own it.
    auto* state = created.state().get();
    created.OnCompleted([source, state]() mutable {
        if (state && state->status() != Engine::TaskStatus::Succeeded) {
            source.TrySetException(state->error());
            return;
        }
        try {
            source.TrySetResult(CastWindow<TWindow>(state ? state->Get() : WindowRef()));
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return source.Task();
}

} // namespace ZEV::WindowManager::detail
