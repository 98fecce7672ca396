/*
 * Hands out tasks that share one state with the source, and lets the source's holder end that
 * state with a result, an exception or a cancellation. The Try forms report false when the state
 * has already ended; the Set forms call them and throw instead. Copies of a source share the same
 * state as well.
 */
#pragma once
// A task finished by hand. Its awaiters resume inside the call that finishes it.
#include "engine/tasks/Task.h"

namespace Engine {

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(detail::MakeTaskState<T>()) {}

    Engine::Task<T> Task() const { return Engine::Task<T>(state_); }

    template <class... V>
    bool TrySetResult(V&&... value) {
        return state_->TrySetResult(std::forward<V>(value)...);
    }
    template <class... V>
    void SetResult(V&&... value) {
        if (!TrySetResult(std::forward<V>(value)...)) ThrowCompleted();
    }
    bool TrySetException(std::exception_ptr e) { return state_->TryFail(std::move(e)); }
    template <class E>
    bool TrySetException(const E& e) {
        // An exception_ptr picks the non-template overload, so this call does not recurse.
        return TrySetException(std::make_exception_ptr(e));
    }
    void SetException(std::exception_ptr e) {
        if (!TrySetException(std::move(e))) ThrowCompleted();
    }
    // Cancellation is an ordinary failure that carries OperationCanceledException.
    bool TrySetCanceled() { return state_->TryFail(std::make_exception_ptr(OperationCanceledException())); }
    void SetCanceled() {
        if (!TrySetCanceled()) ThrowCompleted();
    }
    bool IsCompleted() const { return state_->IsDone(); }

private:
    [[noreturn]] static void ThrowCompleted() {
        throw InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had already completed.");
    }
    std::shared_ptr<detail::TaskState<T>> state_;
};

} // namespace Engine
