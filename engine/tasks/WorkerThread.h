#pragma once
// Work that is too large for a frame: RunOnWorkerThread runs a function on a thread of its own and
// completes with its result or failure in the frame loop, through MainThread::Post. The function must
// not touch game state; what it captures it must own.
#include <exception>
#include <functional>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/tasks/MainThread.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Engine {

template <class T> Task<T> RunOnWorkerThread(std::function<T()> work) {
    TaskCompletionSource<T> source;
    std::thread([work = std::move(work), source]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                MainThread::Post([source]() mutable { source.TrySetResult(); });
            } else {
                T result = work();
                MainThread::Post([source, result = std::move(result)]() mutable {
                    source.TrySetResult(std::move(result));
                });
            }
        } catch (...) {
            MainThread::Post(
                [source, failure = std::current_exception()]() mutable { source.TrySetException(failure); });
        }
    }).detach();
    return source.Task();
}

} // namespace Engine
