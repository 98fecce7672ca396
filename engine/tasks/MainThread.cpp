/*
 * Queues work from any thread under a mutex and runs it in batches in Drain.
 */
#include "engine/tasks/MainThread.h"

#include "engine/base/Debug.h"

#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

namespace {
std::mutex mutex;
std::vector<std::function<void()>> posted;
// Taken during static initialisation, so the thread that runs it counts as the main one.
const std::thread::id mainThreadId = std::this_thread::get_id();
} // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    posted.push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // The batch runs after unlocking, so work may call Post; what it posts waits for the next
        // Drain.
        batch.swap(posted);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (...) {
            // One failing post, whatever it throws, must not drop the ones behind it.
            Debug::LogException(std::current_exception());
        }
    }
}

void MainThread::Clear() {
    // Declared before the lock so that it is destroyed after unlocking: a destructor in dropped
    // work may then call Post.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex);
    dropped.swap(posted);
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == mainThreadId; }

} // namespace Engine
