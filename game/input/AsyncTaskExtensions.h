#pragma once
// Waits for the next started, performed or canceled phase of an input action. Each wait makes its own
// AsyncInputActionHandler (callOnce), which detaches from the action when the wait ends; cancelling
// the token ends the wait as cancelled.
//     Engine::InputAction::CallbackContext shot = co_await AsyncTaskExtensions::OnPerformedAsync(shoot, token);
#include "engine/input/InputAction.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Tarsk::Utils {

class AsyncTaskExtensions {
public:
    using Context = Engine::InputAction::CallbackContext;
    static Engine::Task<Context> OnPerformedAsync(Engine::InputAction& action,
                                                  Engine::CancellationToken cancellationToken = {});
    static Engine::Task<Context> OnStartedAsync(Engine::InputAction& action,
                                                Engine::CancellationToken cancellationToken = {});
    static Engine::Task<Context> OnCancelledAsync(Engine::InputAction& action,
                                                  Engine::CancellationToken cancellationToken = {});
};

} // namespace Tarsk::Utils
