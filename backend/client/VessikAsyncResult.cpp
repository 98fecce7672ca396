/*
 * Stores an operation's outcome under a mutex and announces it in a fixed order: outcome and
 * completed flag, then the wait handle, then the posted callback. Whoever is woken or called can
 * therefore already read the result or the failure.
 */
#include "backend/client/VessikAsyncResult.h"

#include <chrono>

namespace VessikClient {

void WaitHandle::Set() {
    {
        std::lock_guard lock(mutex_);
        isSet_ = true;
    }
    // Notified after the lock is released, so a woken thread need not wait for it.
    set_.notify_all();
}

void WaitHandle::Wait() {
    std::unique_lock lock(mutex_);
    // Waiting on the flag ignores spurious wake-ups and returns at once when Set came first.
    set_.wait(lock, [this] { return isSet_; });
}

bool WaitHandle::WaitFor(int milliseconds) {
    std::unique_lock lock(mutex_);
    return set_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return isSet_; });
}

bool WaitHandle::IsSet() const {
    std::lock_guard lock(mutex_);
    return isSet_;
}

void WaitHandle::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
}

bool WaitHandle::IsClosed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

VessikAsyncResult::VessikAsyncResult(Callback callback, std::any state, Post post)
    : callback_(std::move(callback)), state_(std::move(state)), post_(std::move(post)) {}

bool VessikAsyncResult::IsCompleted() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

std::exception_ptr VessikAsyncResult::AsyncException() const {
    std::lock_guard lock(mutex_);
    return exception_;
}

std::any VessikAsyncResult::Result() const {
    std::lock_guard lock(mutex_);
    return result_;
}

void VessikAsyncResult::Complete() { Finish({}, nullptr); }
void VessikAsyncResult::Complete(std::any res) { Finish(std::move(res), nullptr); }
void VessikAsyncResult::Complete(std::exception_ptr ex) { Finish({}, std::move(ex)); }

void VessikAsyncResult::Finish(std::any res, std::exception_ptr ex) {
    {
        std::lock_guard lock(mutex_);
        if (res.has_value()) result_ = std::move(res);
        if (ex) exception_ = std::move(ex);
        completed_ = true;
    }
    waitHandle_.Set();
    // The job holds a shared pointer, so the result outlives its other owners until the callback
    // has run. Without a poster the callback is not called.
    if (callback_ && post_) post_([self = shared_from_this()] { self->callback_(self); });
}

} // namespace VessikClient
