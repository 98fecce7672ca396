/*
 * Turns one phase of an input action into a task that can be awaited. The three public functions
 * differ only in the handler method their lambda calls. Once does the shared work: it builds a
 * handler for a single wait, starts it, and ties the handler's lifetime to the returned task.
 */
#include "game/input/AsyncTaskExtensions.h"

#include <memory>

#include "game/input/AsyncInputActionHandler.h"

namespace Tarsk::Utils {

namespace {

template <class Start>
Engine::Task<AsyncTaskExtensions::Context> Once(Engine::InputAction& action, Engine::CancellationToken token,
                                                Start start) {
    // Shared ownership is needed because the wait usually outlasts this call, and the continuation
    // below has to keep the handler alive.
    auto handler = std::make_shared<AsyncInputActionHandler>(action, std::move(token), true);
    // start gets a plain reference and takes no ownership, so the handler must stay held here
    // until the task has been examined.
    Engine::Task<AsyncTaskExtensions::Context> task = start(*handler);
    // The wait holds its handler until it ends; the handler has detached by then.
    if (!task.IsCompleted()) task.OnCompleted([handler] {});
    // If the task was already complete, no continuation was attached and Once gives up its hold on
    // the handler here.
    return task;
}

} // namespace

Engine::Task<AsyncTaskExtensions::Context> AsyncTaskExtensions::OnPerformedAsync(Engine::InputAction& action,
                                                                                 Engine::CancellationToken token) {
    return Once(action, std::move(token), [](AsyncInputActionHandler& h) { return h.OnPerformedAsync(); });
}

Engine::Task<AsyncTaskExtensions::Context> AsyncTaskExtensions::OnStartedAsync(Engine::InputAction& action,
                                                                               Engine::CancellationToken token) {
    return Once(action, std::move(token), [](AsyncInputActionHandler& h) { return h.OnStartedAsync(); });
}

Engine::Task<AsyncTaskExtensions::Context> AsyncTaskExtensions::OnCancelledAsync(Engine::InputAction& action,
                                                                                 Engine::CancellationToken token) {
    return Once(action, std::move(token), [](AsyncInputActionHandler& h) { return h.OnCancelledAsync(); });
}

} // namespace Tarsk::Utils
