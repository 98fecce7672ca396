/*
 * Holds the shared state behind tasks: reported failures under a mutex, and a doubly linked list
 * of suspended coroutine frames with an epoch and a teardown flag. The frame list has no lock, so
 * its callers must stay on one thread.
 */
#include <mutex>

#include "engine/base/Debug.h"
#include "engine/tasks/Task.h"

namespace Engine {

namespace {
std::mutex& FailuresMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::exception_ptr>& Failures() {
    static std::vector<std::exception_ptr> failures;
    return failures;
}
bool logFailures = false;

detail::FrameNode* frames = nullptr;
std::size_t frameCount = 0;
std::uint64_t epoch = 0;
bool tearingDown = false;
} // namespace

void UnobservedFailures::Report(std::exception_ptr failure) {
    {
        std::lock_guard lock(FailuresMutex());
        Failures().push_back(failure);
    }
    // Logged after the lock is released, so a log handler that calls back into this class does not
    // block on the mutex.
    if (logFailures) Debug::LogException(failure);
}

std::vector<std::exception_ptr> UnobservedFailures::Take() {
    std::lock_guard lock(FailuresMutex());
    auto out = std::move(Failures());
    Failures().clear();
    return out;
}

std::size_t UnobservedFailures::Count() {
    std::lock_guard lock(FailuresMutex());
    return Failures().size();
}

void UnobservedFailures::Clear() { Take(); }
void UnobservedFailures::SetLogging(bool log) { logFailures = log; }

namespace detail {

std::uint64_t TaskEpoch() { return epoch; }
bool TaskTeardownRunning() { return tearingDown; }

void LinkFrame(FrameNode* node) {
    node->prev = nullptr;
    node->next = frames;
    if (frames) frames->prev = node;
    frames = node;
    ++frameCount;
}

// The node must be linked, since the count drops whatever its pointers hold.
void UnlinkFrame(FrameNode* node) {
    if (node->prev)
        node->prev->next = node->next;
    else if (frames == node)
        frames = node->next;
    if (node->next) node->next->prev = node->prev;
    node->prev = node->next = nullptr;
    --frameCount;
}

void DestroySuspendedFrames() {
    // Continuations captured before this point must never resume a destroyed frame.
    ++epoch;
    // The loop ends only if destroying a frame unlinks its node. It reads the head afresh each
    // time, so a frame's destructor may remove other frames too.
    tearingDown = true;
    while (frames) frames->handle.destroy();
    tearingDown = false;
}

std::size_t SuspendedFrameCount() { return frameCount; }

} // namespace detail
} // namespace Engine
