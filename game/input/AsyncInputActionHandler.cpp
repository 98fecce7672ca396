/*
 * Bridges an input action's callbacks to tasks through one completion source, core, that the three
 * phases share. Wait subscribes to a phase on first use and puts a fresh source in core;
 * OnCallback completes it, and Dispose, called by the token, the owner or the destructor, cancels
 * it. Completing or cancelling can run the waiting code at once, so state is settled beforehand.
 */
#include "game/input/AsyncInputActionHandler.h"

namespace Tarsk::Utils {

AsyncInputActionHandler::AsyncInputActionHandler(Engine::InputAction& inputAction,
                                                 Engine::CancellationToken cancellationToken, bool callOnce) {
    // Returns before the action is stored: inputAction stays null, and the isDisposed test in Wait
    // keeps it from being used.
    if (cancellationToken.IsCancellationRequested()) {
        isDisposed = true;
        return;
    }
    this->inputAction = &inputAction;
    this->cancellationToken = std::move(cancellationToken);
    this->callOnce = callOnce;
    if (this->cancellationToken.CanBeCanceled())
        registration = this->cancellationToken.Register([this] { Dispose(); });
}

AsyncInputActionHandler::~AsyncInputActionHandler() { Dispose(); }

Engine::Task<AsyncInputActionHandler::Context> AsyncInputActionHandler::OnPerformedAsync() { return Wait(Performed); }
Engine::Task<AsyncInputActionHandler::Context> AsyncInputActionHandler::OnStartedAsync() { return Wait(Started); }
Engine::Task<AsyncInputActionHandler::Context> AsyncInputActionHandler::OnCancelledAsync() { return Wait(Canceled); }

Engine::Task<AsyncInputActionHandler::Context> AsyncInputActionHandler::Wait(Phase phase) {
    // Disposed (by a token cancelled before or since): nothing to listen to any more.
    if (isDisposed) return Engine::Task<Context>::FromCanceled();
    Engine::Subscription& subscription = subscriptions[phase];
    // One subscription per phase: repeated waits on a phase reuse it, so a single notification
    // does not call back twice.
    if (!subscription) {
        Engine::InputAction::CallbackEvent& event = phase == Started     ? inputAction->started
                                                    : phase == Performed ? inputAction->performed
                                                                         : inputAction->canceled;
        subscription = event.Subscribe([this](const Context& context) { OnCallback(context); });
    }
    // The new source is in place and its task taken before the old one is cancelled, because the
    // old waiter may start another wait or destroy this handler. After the cancellation only the
    // local task is touched.
    Engine::TaskCompletionSource<Context> previous = core;
    core = Engine::TaskCompletionSource<Context>();
    Engine::Task<Context> task = core.Task();
    previous.TrySetCanceled();
    return task;
}

void AsyncInputActionHandler::OnCallback(const Context& context) {
    // Without callOnce the subscription outlives its result, so callbacks between two waits end
    // here.
    if (core.IsCompleted()) return;
    // Completing resumes the awaiting flow inline, which may drop the last hold on this handler: all
    // bookkeeping comes first, and nothing touches the handler after the completion.
    Engine::TaskCompletionSource<Context> completing = core;
    if (callOnce) Detach();
    completing.TrySetResult(context);
}

Engine::TaskCompletionSource<AsyncInputActionHandler::Context> AsyncInputActionHandler::Detach() {
    // Set first, so that a Dispose reached from the steps below returns at once.
    isDisposed = true;
    // The registered callback holds a bare this pointer; dropping it keeps the token from calling
    // a destroyed handler.
    registration.Dispose();
    for (Engine::Subscription& subscription : subscriptions) subscription.Reset();
    return core;
}

void AsyncInputActionHandler::Dispose() {
    if (isDisposed) return;
    Engine::TaskCompletionSource<Context> pending = Detach();
    // No effect when a result is already stored.
    pending.TrySetCanceled();
}

} // namespace Tarsk::Utils
