#pragma once
// The completion of an asynchronous operation: it can be waited on from any thread, carries a
// result or a failure, and calls its callback on a worker thread after completing, never inside the
// completing call.
#include <any>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace VessikClient {

// A manual-reset event, initially not set.
class WaitHandle {
public:
    void Set();
    void Wait();
    // Whether it was set within the time.
    bool WaitFor(int milliseconds);
    bool IsSet() const;
    // Closing releases nothing here; waiting on a closed handle still returns once it is set.
    void Close();
    bool IsClosed() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable set_;
    bool isSet_ = false;
    bool closed_ = false;
};

class VessikAsyncResult : public std::enable_shared_from_this<VessikAsyncResult> {
public:
    using Callback = std::function<void(const std::shared_ptr<VessikAsyncResult>&)>;
    // Runs a job on a worker thread later.
    using Post = std::function<void(std::function<void()>)>;

    VessikAsyncResult(Callback callback, std::any state, Post post);

    const std::any& AsyncState() const { return state_; }
    WaitHandle& AsyncWaitHandle() { return waitHandle_; }
    bool IsCompleted() const;
    bool CompletedSynchronously() const { return false; }
    std::exception_ptr AsyncException() const;
    std::any Result() const;

    void Complete();
    void Complete(std::any res);
    void Complete(std::exception_ptr ex);
    void Dispose() { waitHandle_.Close(); }

private:
    void Finish(std::any res, std::exception_ptr ex);

    Callback callback_;
    std::any state_;
    Post post_;
    mutable std::mutex mutex_;
    std::any result_;
    bool completed_ = false;
    std::exception_ptr exception_;
    WaitHandle waitHandle_;
};

} // namespace VessikClient
