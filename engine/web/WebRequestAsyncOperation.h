#pragma once
// The pending operation of a sent web request. It completes in the frame loop, once, when the request
// is done (finished, failed or aborted): completed is raised, then awaiting tasks resume.
// Awaiting it (co_await request->SendWebRequest()) yields the request when it succeeded and fails with
// WebRequestException when it ended in a connection, protocol or data-processing error.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"

namespace Engine {

class WebRequest;

class WebRequestAsyncOperation {
public:
    bool isDone() const { return done_; }
    // The download progress of the request, 0 to 1.
    float progress() const;
    // None once the request is gone.
    std::shared_ptr<WebRequest> webRequest() const { return request_.lock(); }

    Event<WebRequestAsyncOperation&>& completed() { return completed_; }

    // A cancelled token aborts the request and ends the task as cancelled.
    Task<std::shared_ptr<WebRequest>> ToTask(CancellationToken token = {});

private:
    friend class WebRequest;
    explicit WebRequestAsyncOperation(std::weak_ptr<WebRequest> request) : request_(std::move(request)) {}
    void Complete();

    std::weak_ptr<WebRequest> request_;
    bool done_ = false;
    Event<WebRequestAsyncOperation&> completed_;
    std::vector<std::function<void()>> waiters_;
};

// Lets code await the operation SendWebRequest returns.
inline auto operator co_await(const std::shared_ptr<WebRequestAsyncOperation>& operation) {
    return operation->ToTask().operator co_await();
}

} // namespace Engine
