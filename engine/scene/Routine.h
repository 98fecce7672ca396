#pragma once
// Per-frame routines of a behaviour: C++20 coroutines that the frame loop steps, as engines step their
// coroutines. A routine is a member function returning Routine; Behaviour::StartRoutine runs its first
// step inside the call and then resumes it at the wait it yields:
//     co_yield nullptr;                        next frame, after the Updates (also Routine::NextFrame())
//     co_yield Routine::EndOfFrame();          end of this frame (after layout, before destruction)
//     co_yield Routine::Seconds(0.5f);         once that much scaled game time has passed
//     co_yield Routine::RealtimeSeconds(0.5f); once that much real time has passed
//     co_yield Routine::Until([&] { ... });    the first frame the predicate holds (tested after Update)
//     co_yield Child();                        runs a nested routine to its end (stopped with this one)
//     co_yield handle;                         waits for another started routine to end
//     co_yield task;                           waits for a task to finish (its result is not read)
// Routines resume in the order they were started. Stopping a routine destroys its frame; a routine
// that stops itself ends at its next yield. A routine's failure is logged and ends it. Routines of a
// behaviour stop when its object is deactivated or destroyed (not when only the behaviour is
// disabled). co_await is not available inside a routine: it waits by co_yield, so a stop can always
// drop it.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/tasks/Task.h"

namespace Engine {

class Behaviour;
class Routine;

namespace detail {
struct RoutineState;
class SceneRuntime;
} // namespace detail

// A started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const;
    explicit operator bool() const { return running(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

private:
    friend class Behaviour;
    friend class Routine;
    friend class detail::SceneRuntime;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::RoutineState> state_;
};

class Routine {
public:
    struct NextFrameWait {};
    struct EndOfFrameWait {};
    struct SecondsWait {
        float seconds = 0;
        bool realtime = false;
    };
    struct UntilWait {
        std::function<bool()> predicate;
    };
    static NextFrameWait NextFrame() { return {}; }
    static EndOfFrameWait EndOfFrame() { return {}; }
    static SecondsWait Seconds(float seconds) { return {seconds, false}; }
    static SecondsWait RealtimeSeconds(float seconds) { return {seconds, true}; }
    static UntilWait Until(std::function<bool()> predicate) { return {std::move(predicate)}; }

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a step ended on.
    struct Wait {
        enum class Kind { None, NextFrame, EndOfFrame, Seconds, Until, Routine, Task };
        Kind kind = Kind::None;
        float seconds = 0;
        bool realtime = false;
        std::function<bool()> predicate;
        std::shared_ptr<detail::RoutineState> routine;
        Task<> task;
    };

    struct ReadyAwaiter {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr failure;
        detail::RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) { return Set(Wait::Kind::NextFrame); }
        std::suspend_always yield_value(NextFrameWait) { return Set(Wait::Kind::NextFrame); }
        std::suspend_always yield_value(EndOfFrameWait) { return Set(Wait::Kind::EndOfFrame); }
        std::suspend_always yield_value(SecondsWait w);
        std::suspend_always yield_value(UntilWait w);
        ReadyAwaiter yield_value(Routine&& nested);
        ReadyAwaiter yield_value(RoutineHandle other);
        ReadyAwaiter yield_value(Task<> task);
        template <class T>
            requires(!std::is_void_v<T>)
        ReadyAwaiter yield_value(Task<T> task) {
            return yield_value(Task<>(task));
        }

        // Routines wait by co_yield only.
        template <class U>
        void await_transform(U&&) = delete;

    private:
        std::suspend_always Set(Wait::Kind kind) {
            wait = Wait{};
            wait.kind = kind;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

private:
    friend class Behaviour;
    friend class detail::SceneRuntime;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

} // namespace Engine
