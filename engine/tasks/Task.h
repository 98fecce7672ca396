#pragma once
// Awaitable tasks on C++20 coroutines, run on the main thread.
//
// - A task starts eagerly: its body runs synchronously up to its first wait on an unfinished task.
// - Awaiting a finished task continues inline. The default task is complete.
// - When a task finishes, its awaiters resume at once, inside the call that finished it. Waits on the
//   frame loop (Yield, Delay, WaitUntil ...) finish only inside Application::Step, so nothing they
//   resume runs outside the frame loop. Work from other threads reaches tasks through MainThread::Post.
// - A failure propagates to the awaiter. An OperationCanceledException ends the task as cancelled.
// - Forget(): a failure nobody awaits goes to UnobservedFailures (cancellation is not a failure).
// - Suspended coroutine frames are owned by the task runtime; Application::ResetForTests destroys the
//   ones that never resumed, so abandoned waits do not leak.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/SmallBlocks.h"

namespace Engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

// Failures of forgotten tasks, for the game to log and for tests to read.
class UnobservedFailures {
public:
    static void Report(std::exception_ptr failure);
    // Returns the failures reported so far and clears the list.
    static std::vector<std::exception_ptr> Take();
    static std::size_t Count();
    static void Clear();
    // When set, each report is also written to the log as an exception (the game turns this on).
    static void SetLogging(bool log);
};

namespace detail {

// Raised by the runtime's teardown so that continuations of destroyed frames never run.
std::uint64_t TaskEpoch();
bool TaskTeardownRunning();

class TaskStateBase {
public:
    virtual ~TaskStateBase() = default;

    TaskStatus status() const { return status_; }
    bool IsDone() const { return status_ != TaskStatus::Pending; }
    const std::exception_ptr& error() const { return error_; }

    // Runs the continuation at once when done, otherwise when the task finishes.
    void AddContinuation(std::function<void()> continuation) {
        if (IsDone())
            continuation();
        else if (!first_ && continuations_.empty())
            first_ = std::move(continuation); // the usual single awaiter needs no list
        else
            continuations_.push_back(std::move(continuation));
    }

    bool TryComplete(TaskStatus status, std::exception_ptr error) {
        if (IsDone()) return false;
        status_ = status;
        error_ = std::move(error);
        auto first = std::move(first_);
        first_ = nullptr;
        auto continuations = std::move(continuations_);
        continuations_.clear();
        if (TaskTeardownRunning()) return true;
        if (first) first();
        for (auto& c : continuations) c();
        return true;
    }

    // Engine use: makes a finished state that nothing else holds pending again, for reuse.
    void ResetForReuse() {
        status_ = TaskStatus::Pending;
        error_ = nullptr;
        first_ = nullptr;
        continuations_.clear();
    }

    bool TryFail(std::exception_ptr error) {
        TaskStatus status = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
        return TryComplete(status, std::move(error));
    }

    void ThrowIfFailed() const {
        if (status_ == TaskStatus::Faulted || status_ == TaskStatus::Canceled) std::rethrow_exception(error_);
        if (status_ == TaskStatus::Pending)
            throw InvalidOperationException("The task has not completed yet.");
    }

    static bool IsCancellation(const std::exception_ptr& e) {
        if (!e) return false;
        try {
            std::rethrow_exception(e);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }

private:
    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr error_;
    std::function<void()> first_;
    std::vector<std::function<void()>> continuations_;
};

template <class T>
class TaskState;

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetResult() { return TryComplete(TaskStatus::Succeeded, nullptr); }
    void Get() const { ThrowIfFailed(); }
    void Take() { ThrowIfFailed(); }
};

// A task with a result is also a task without one, so Task<T> converts to Task<>.
template <class T>
class TaskState : public TaskState<void> {
public:
    bool TrySetResult(T value) {
        if (IsDone()) return false;
        value_.emplace(std::move(value));
        return TryComplete(TaskStatus::Succeeded, nullptr);
    }
    decltype(auto) Get() const {
        ThrowIfFailed();
        return static_cast<const T&>(*value_);
    }
    T Take() {
        ThrowIfFailed();
        if constexpr (std::is_copy_constructible_v<T>)
            return *value_;
        else
            return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

// A new pending state, from the recycled small blocks.
template <class T>
std::shared_ptr<TaskState<T>> MakeTaskState() {
    return std::allocate_shared<TaskState<T>>(SmallBlockAllocator<TaskState<T>>());
}


// Every live coroutine frame of a task is linked here, so the runtime can destroy the frames that are
// still suspended when the loop is torn down.
struct FrameNode {
    FrameNode* prev = nullptr;
    FrameNode* next = nullptr;
    std::coroutine_handle<> handle;
};
void LinkFrame(FrameNode* node);
void UnlinkFrame(FrameNode* node);
void DestroySuspendedFrames();
std::size_t SuspendedFrameCount();

template <class T>
struct TaskPromise;

} // namespace detail

template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::TaskState<T>;
    using value_type = T;

    // The default task is complete (with a default value).
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    template <class U>
        requires(!std::is_void_v<T> && std::is_convertible_v<U, T>)
    static Task FromResult(U&& value) {
        auto s = std::make_shared<State>();
        s->TrySetResult(T(std::forward<U>(value)));
        return Task(std::move(s));
    }
    static Task CompletedTask() { return Task(); }
    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<State>();
        s->TryFail(std::move(e));
        return Task(std::move(s));
    }
    template <class E>
    static Task FromException(const E& e) {
        return FromException(std::make_exception_ptr(e));
    }
    static Task FromCanceled() { return FromException(OperationCanceledException()); }

    TaskStatus Status() const { return state_ ? state_->status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return state_ ? state_->error() : nullptr; }

    // The result of a finished task; rethrows its failure; InvalidOperationException while pending.
    decltype(auto) Result() const {
        if constexpr (std::is_void_v<T>) {
            if (state_) state_->Get();
        } else {
            if (!state_) return static_cast<const T&>(DefaultValue());
            return state_->Get();
        }
    }

    // Runs fn once the task has finished (at once when it has).
    void OnCompleted(std::function<void()> fn) const {
        if (!state_)
            fn();
        else
            state_->AddContinuation(std::move(fn));
    }

    // Lets the task run on without an awaiter; a failure goes to UnobservedFailures exactly once.
    void Forget() const {
        if (!state_) return;
        // The continuation runs only from this state, so it need not own it.
        State* s = state_.get();
        s->AddContinuation([s] {
            if (s->status() == TaskStatus::Faulted) UnobservedFailures::Report(s->error());
        });
    }

    operator Task<>() const requires(!std::is_void_v<T>) { return Task<>(state_); }

    const std::shared_ptr<State>& state() const { return state_; }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->IsDone(); }
        void await_suspend(std::coroutine_handle<> h) const {
            auto epoch = detail::TaskEpoch();
            state->AddContinuation([h, epoch] {
                if (detail::TaskEpoch() == epoch) h.resume();
            });
        }
        T await_resume() const {
            if constexpr (std::is_void_v<T>) {
                if (state) state->Take();
            } else {
                if (!state) return T{};
                return state->Take();
            }
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{state_}; }

private:
    static const auto& DefaultValue() requires(!std::is_void_v<T>) {
        static const T value{};
        return value;
    }
    std::shared_ptr<State> state_;
};

namespace detail {

struct PromiseBase {
    FrameNode node;
    std::exception_ptr failure;

    // Frames come from the recycled small blocks: loops that start a task every few frames reuse them.
    static void* operator new(std::size_t size) { return AllocateSmallBlock(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeSmallBlock(frame, size); }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }
};

template <class T>
struct ValueHolder {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
template <>
struct ValueHolder<void> {
    void return_void() {}
};

template <class T>
struct TaskPromise : PromiseBase, ValueHolder<T> {
    std::shared_ptr<TaskState<T>> state = MakeTaskState<T>();

    TaskPromise() {
        node.handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
        LinkFrame(&node);
    }
    ~TaskPromise() { UnlinkFrame(&node); }
    TaskPromise(const TaskPromise&) = delete;
    TaskPromise& operator=(const TaskPromise&) = delete;

    Task<T> get_return_object() { return Task<T>(state); }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<TaskPromise> h) const noexcept {
            // The frame goes first, then the awaiters resume: nothing they do can touch a finished frame.
            TaskPromise& p = h.promise();
            auto state = std::move(p.state);
            auto failure = std::move(p.failure);
            if constexpr (std::is_void_v<T>) {
                h.destroy();
                if (failure)
                    state->TryFail(std::move(failure));
                else
                    state->TrySetResult();
            } else if (failure) {
                h.destroy();
                state->TryFail(std::move(failure));
            } else {
                // Without a failure the body ended in co_return, which set the value.
                T value = std::move(*p.value);
                h.destroy();
                state->TrySetResult(std::move(value));
            }
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

} // namespace detail

} // namespace Engine
