#include "engine/tasks/WorkerThread.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Engine {

namespace {
// Never destroyed: a thread ending while the process exits still finds them.
struct Counter {
    std::mutex mutex;
    std::condition_variable ended;
    std::size_t running = 0;
};
Counter& Threads() {
    static Counter* counter = new Counter();
    return *counter;
}
} // namespace

void WorkerThreads::Start(std::function<void()> body) {
    Counter& counter = Threads();
    {
        std::lock_guard lock(counter.mutex);
        ++counter.running;
    }
    try {
        std::thread([body = std::move(body)]() mutable {
            body();
            // What the work captured goes before the thread counts as ended.
            body = nullptr;
            Counter& threads = Threads();
            std::lock_guard lock(threads.mutex);
            --threads.running;
            threads.ended.notify_all();
        }).detach();
    } catch (...) {
        std::lock_guard lock(counter.mutex);
        --counter.running;
        throw;
    }
}

void WorkerThreads::WaitForAll() {
    Counter& counter = Threads();
    std::unique_lock lock(counter.mutex);
    counter.ended.wait(lock, [&] { return counter.running == 0; });
}

std::size_t WorkerThreads::Running() {
    Counter& counter = Threads();
    std::lock_guard lock(counter.mutex);
    return counter.running;
}

} // namespace Engine
