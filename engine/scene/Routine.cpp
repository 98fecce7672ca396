/*
 * Records in the promise's Wait what each co_yield waits for, lets the routine run on without a
 * pause when the routine or task it names has already ended, and destroys a coroutine frame
 * together with the Routine that still owns it.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/SceneRuntime.h"

namespace Engine {

bool RoutineHandle::running() const { return state_ && !state_->done; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::suspend_always Routine::promise_type::yield_value(SecondsWait w) {
    // Set replaces the whole record, so the fields have to be filled after it.
    Set(Wait::Kind::Seconds);
    wait.seconds = w.seconds;
    wait.realtime = w.realtime;
    return {};
}

std::suspend_always Routine::promise_type::yield_value(UntilWait w) {
    Set(Wait::Kind::Until);
    wait.predicate = std::move(w.predicate);
    return {};
}

Routine::ReadyAwaiter Routine::promise_type::yield_value(Routine&& nested) {
    auto child = detail::SceneRuntime::Get().StartNested(state, std::move(nested));
    // With no child left to wait for, the awaiter is ready: the parent carries on in the same step
    // and its Wait stays untouched.
    if (!child || child->done) return {true};
    Set(Wait::Kind::Routine);
    wait.routine = std::move(child);
    return {false};
}

Routine::ReadyAwaiter Routine::promise_type::yield_value(RoutineHandle other) {
    if (!other.running()) return {true};
    Set(Wait::Kind::Routine);
    wait.routine = std::move(other.state_);
    return {false};
}

Routine::ReadyAwaiter Routine::promise_type::yield_value(Task<> task) {
    if (task.IsCompleted()) return {true};
    Set(Wait::Kind::Task);
    wait.task = std::move(task);
    return {false};
}

} // namespace Engine
