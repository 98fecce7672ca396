#pragma once
// Awaitable phases of an input action. A handler turns the next started, performed or canceled
// notification of one action into a task that completes with the callback context:
// - the first callback after a wait began wins; later ones are ignored until the next wait;
// - cancelling the token ends the wait as cancelled (never with a result) and removes the listeners;
//   a token cancelled already gives a cancelled task and adds no listener;
// - with callOnce the handler detaches from the action as soon as its task completes, with a result
//   or cancelled; without, it stays subscribed until it is disposed (or destroyed).
// Each wait has its own completion source; starting a new wait cancels a previous one still pending.
// The action must outlive a handler subscribed to it. Main thread only.
#include <memory>

#include "engine/base/Event.h"
#include "engine/input/InputAction.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Tarsk::Utils {

class IAsyncInputActionHandler {
public:
    using Context = Engine::InputAction::CallbackContext;
    virtual ~IAsyncInputActionHandler() = default;
    virtual Engine::Task<Context> OnPerformedAsync() = 0;
    virtual Engine::Task<Context> OnStartedAsync() = 0;
    virtual Engine::Task<Context> OnCancelledAsync() = 0;
    virtual void Dispose() = 0;
};

class AsyncInputActionHandler : public IAsyncInputActionHandler {
public:
    AsyncInputActionHandler(Engine::InputAction& inputAction, Engine::CancellationToken cancellationToken,
                            bool callOnce);
    ~AsyncInputActionHandler() override;
    AsyncInputActionHandler(const AsyncInputActionHandler&) = delete;
    AsyncInputActionHandler& operator=(const AsyncInputActionHandler&) = delete;

    Engine::Task<Context> OnPerformedAsync() override;
    Engine::Task<Context> OnStartedAsync() override;
    Engine::Task<Context> OnCancelledAsync() override;
    void Dispose() override;

    bool IsDisposed() const { return isDisposed; }

private:
    enum Phase { Started, Performed, Canceled, PhaseCount };

    Engine::Task<Context> Wait(Phase phase);
    void OnCallback(const Context& context);
    // Unsubscribes and drops the registration; returns the pending completion source, if any.
    Engine::TaskCompletionSource<Context> Detach();

    Engine::InputAction* inputAction = nullptr;
    Engine::CancellationToken cancellationToken;
    Engine::CancellationTokenRegistration registration;
    bool isDisposed = false;
    bool callOnce = false;
    Engine::Subscription subscriptions[PhaseCount];
    Engine::TaskCompletionSource<Context> core;
};

} // namespace Tarsk::Utils
