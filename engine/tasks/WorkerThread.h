#pragma once
// Work that is too large for a frame: RunOnWorkerThread runs a function on a thread of its own and
// completes with its result or failure in the frame loop, through MainThread::Post. The function must
// not touch game state; what it captures it must own.
//
// The threads are counted: the engine's reset and Application::Quit wait for every one still running,
// so a game that quits or resets during a read does not end (or tear down) under the thread.
#include <cstddef>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/tasks/MainThread.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Engine {

class WorkerThreads {
public:
    // Starts `body` on a counted thread of its own.
    static void Start(std::function<void()> body);
    // Blocks until every counted thread has ended.
    static void WaitForAll();
    static std::size_t Running();
};

template <class T> Task<T> RunOnWorkerThread(std::function<T()> work) {
    TaskCompletionSource<T> source;
    WorkerThreads::Start([work = std::move(work), source]() mutable {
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
    });
    return source.Task();
}

} // namespace Engine
