/*
 * The untyped vector forms attach a continuation to each input task, and those continuations own
 * the state behind the returned task. The typed WhenAll waits through the untyped one and then
 * gathers the results. Nothing here locks and the countdown is a plain number, so the input tasks
 * must finish on one thread.
 */
#pragma once
// Combinators: WhenAll completes when every task has completed and fails with the first failure;
// WhenAny completes with the index of the first task to complete.
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine {

inline Task<> WhenAll(const std::vector<Task<>>& tasks) {
    auto state = detail::MakeTaskState<void>();
    auto remaining = std::make_shared<std::size_t>(tasks.size());
    // With no tasks there is no continuation to complete the state later.
    if (tasks.empty()) state->TrySetResult();
    for (const auto& t : tasks) {
        // Weak: a task holding a continuation that holds the task would never be freed.
        std::weak_ptr<detail::TaskState<void>> weak = t.state();
        t.OnCompleted([state, remaining, weak] {
            if (state->IsDone()) return;
            auto s = weak.lock();
            if (s && s->status() != TaskStatus::Succeeded) {
                state->TryFail(s->error());
                return;
            }
            // Three successes take the count 3, 2, 1, 0 and the last completes the state; a
            // failure leaves it above zero.
            if (--*remaining == 0) state->TrySetResult();
        });
    }
    return Task<>(state);
}

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    auto state = detail::MakeTaskState<std::vector<T>>();
    std::vector<Task<>> plain(tasks.begin(), tasks.end());
    auto all = WhenAll(plain);
    std::weak_ptr<detail::TaskState<void>> weakAll = all.state();
    all.OnCompleted([state, tasks, weakAll] {
        auto a = weakAll.lock();
        if (a && a->status() != TaskStatus::Succeeded) {
            state->TryFail(a->error());
            return;
        }
        std::vector<T> results;
        results.reserve(tasks.size());
        // Each task has succeeded by now, and the results follow the input order, not the order of
        // completion.
        for (const auto& t : tasks) results.push_back(t.Result());
        state->TrySetResult(std::move(results));
    });
    return Task<std::vector<T>>(state);
}

template <class... Ts>
    requires(sizeof...(Ts) > 1)
Task<> WhenAll(const Task<Ts>&... tasks) {
    return WhenAll(std::vector<Task<>>{Task<>(tasks)...});
}

inline Task<int> WhenAny(const std::vector<Task<>>& tasks) {
    auto state = detail::MakeTaskState<int>();
    if (tasks.empty()) throw ArgumentException("The tasks argument contains no tasks.");
    // A failed task wins as well: only its index is reported, and later endings find the state
    // already set.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        tasks[i].OnCompleted([state, i] { state->TrySetResult(static_cast<int>(i)); });
    return Task<int>(state);
}

} // namespace Engine
