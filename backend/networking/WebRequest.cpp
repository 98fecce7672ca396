/*
 * Wraps an engine request with a stopwatch and a completion step that runs once. The constructors
 * and static factories all end in the constructor taking an engine request, so the request is
 * non-null for the wrapper's whole life. SendWebRequest starts the timing, and whichever comes
 * first, the request's completion or Dispose, ends it through OnComplete. The timing and flags
 * live in a separately shared State, guarded by its mutex there, so that a late completion never
 * touches a destroyed wrapper.
 */
#include "backend/networking/WebRequest.h"

#include "engine/base/Exceptions.h"

namespace ZEV::Networking {

// The other constructors delegate here, which makes this the single null check. When it throws,
// the destructor does not run, so the destructor can dereference request_ unconditionally.
WebRequest::WebRequest(std::shared_ptr<Engine::WebRequest> request) : request_(std::move(request)) {
    if (!request_) throw Engine::ArgumentNullException("request");
}
WebRequest::WebRequest() : WebRequest(Engine::WebRequest::Create()) {}
WebRequest::WebRequest(std::string url) : WebRequest(Engine::WebRequest::Create(std::move(url))) {}
WebRequest::WebRequest(const Engine::Uri& uri) : WebRequest(uri.AbsoluteUri()) {}
WebRequest::WebRequest(std::string url, std::string method)
    : WebRequest(Engine::WebRequest::Create(std::move(url), std::move(method))) {}
WebRequest::WebRequest(const Engine::Uri& uri, std::string method) : WebRequest(uri.AbsoluteUri(), std::move(method)) {}
WebRequest::WebRequest(std::string url, std::string method, std::shared_ptr<Engine::DownloadHandler> downloadHandler,
                       std::shared_ptr<Engine::UploadHandler> uploadHandler)
    : WebRequest(Engine::WebRequest::Create(std::move(url), std::move(method), std::move(downloadHandler),
                                            std::move(uploadHandler))) {}
WebRequest::WebRequest(const Engine::Uri& uri, std::string method,
                       std::shared_ptr<Engine::DownloadHandler> downloadHandler,
                       std::shared_ptr<Engine::UploadHandler> uploadHandler)
    : WebRequest(uri.AbsoluteUri(), std::move(method), std::move(downloadHandler), std::move(uploadHandler)) {}

// The request may already be disposed, through Dispose or directly through the pointer that
// request() hands out; in that case the completion step is not run from here either.
WebRequest::~WebRequest() {
    if (!request_->isDisposed()) Dispose();
}

std::shared_ptr<Engine::WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    // Started before the send, so the measured time includes the engine's send call itself.
    state_->sw.Start();
    auto operation = request_->SendWebRequest();
    // The handler holds State weakly and does not capture the wrapper. Once the wrapper is gone
    // the lock below yields null and the completion is ignored; while it succeeds, the locked
    // pointer keeps State alive until OnComplete returns, even if the wrapper is destroyed
    // meanwhile.
    std::weak_ptr<State> state = state_;
    operation->completed().Add([state](Engine::WebRequestAsyncOperation& completed) {
        auto alive = state.lock();
        auto request = completed.webRequest();
        if (alive && request) OnComplete(*alive, *request);
    });
    return operation;
}

void WebRequest::Dispose() {
    // Runs first because it reads the request's flags, which must be taken before the request is
    // disposed. If the request has already completed, this call changes nothing.
    OnComplete(*state_, *request_);
    request_->Dispose();
}

// Static, taking State and request as arguments, so the completion handler can call it without a
// wrapper.
void WebRequest::OnComplete(State& state, const Engine::WebRequest& request) {
    std::lock_guard<std::mutex> lock(state.locker);
    // The check and the set happen under one lock, so of two competing calls only the first
    // records anything. A send that completes and is then disposed leaves runs at 1, with the
    // flags as they were at completion; a request disposed before it completes keeps the flags
    // from Dispose.
    if (state.statsLogged) return;
    state.statsLogged = true;
    ++state.runs;
    state.sw.Stop();
    state.wasDone = request.isDone();
    state.wasHttpError = request.isHttpError();
    state.wasNetworkError = request.isNetworkError();
}

// Takes the lock OnComplete holds, so the answer is never from the middle of a completion step.
bool WebRequest::statsLogged() const {
    std::lock_guard<std::mutex> lock(state_->locker);
    return state_->statsLogged;
}

int WebRequest::completionRuns() const {
    std::lock_guard<std::mutex> lock(state_->locker);
    return state_->runs;
}

namespace {
// Shared by the factories below. A null engine request makes the constructor throw
// ArgumentNullException, so a factory never returns a wrapper around nothing.
std::shared_ptr<WebRequest> Wrap(std::shared_ptr<Engine::WebRequest> request) {
    return std::make_shared<WebRequest>(std::move(request));
}
} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Wrap(Engine::WebRequest::Get(std::move(url))); }
// As with the other Uri overloads, this only converts to the absolute address and forwards,
// leaving the string overload as the one place that calls the engine for this kind of request.
std::shared_ptr<WebRequest> WebRequest::Get(const Engine::Uri& uri) { return Get(uri.AbsoluteUri()); }
std::shared_ptr<WebRequest> WebRequest::Delete(std::string url) { return Wrap(Engine::WebRequest::Delete(std::move(url))); }
std::shared_ptr<WebRequest> WebRequest::Delete(const Engine::Uri& uri) { return Delete(uri.AbsoluteUri()); }
std::shared_ptr<WebRequest> WebRequest::Head(std::string url) { return Wrap(Engine::WebRequest::Head(std::move(url))); }
std::shared_ptr<WebRequest> WebRequest::Head(const Engine::Uri& uri) { return Head(uri.AbsoluteUri()); }

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::vector<std::uint8_t> bodyData) {
    return Wrap(Engine::WebRequest::Put(std::move(url), std::move(bodyData)));
}
std::shared_ptr<WebRequest> WebRequest::Put(const Engine::Uri& uri, std::vector<std::uint8_t> bodyData) {
    return Put(uri.AbsoluteUri(), std::move(bodyData));
}
// The view type selects the engine's text overload of Put instead of the byte one.
std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string_view bodyData) {
    return Wrap(Engine::WebRequest::Put(std::move(url), bodyData));
}
std::shared_ptr<WebRequest> WebRequest::Put(const Engine::Uri& uri, std::string_view bodyData) {
    return Put(uri.AbsoluteUri(), bodyData);
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view postData) {
    return Wrap(Engine::WebRequest::Post(std::move(url), postData));
}
std::shared_ptr<WebRequest> WebRequest::Post(const Engine::Uri& uri, std::string_view postData) {
    return Post(uri.AbsoluteUri(), postData);
}
std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const Engine::WebForm& formData) {
    return Wrap(Engine::WebRequest::Post(std::move(url), formData));
}
std::shared_ptr<WebRequest> WebRequest::Post(const Engine::Uri& uri, const Engine::WebForm& formData) {
    return Post(uri.AbsoluteUri(), formData);
}
std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const Engine::MultipartFormSections& multipartFormSections) {
    return Wrap(Engine::WebRequest::Post(std::move(url), multipartFormSections));
}
std::shared_ptr<WebRequest> WebRequest::Post(const Engine::Uri& uri,
                                             const Engine::MultipartFormSections& multipartFormSections) {
    return Post(uri.AbsoluteUri(), multipartFormSections);
}
// The caller supplies the multipart boundary as raw bytes here; the overload without it passes
// none to the engine.
std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const Engine::MultipartFormSections& multipartFormSections,
                                             std::vector<std::uint8_t> boundary) {
    return Wrap(Engine::WebRequest::Post(std::move(url), multipartFormSections, std::move(boundary)));
}
std::shared_ptr<WebRequest> WebRequest::Post(const Engine::Uri& uri,
                                             const Engine::MultipartFormSections& multipartFormSections,
                                             std::vector<std::uint8_t> boundary) {
    return Post(uri.AbsoluteUri(), multipartFormSections, std::move(boundary));
}
std::shared_ptr<WebRequest> WebRequest::Post(std::string url,
                                             const Engine::OrderedMap<std::string, std::string>& formFields) {
    return Wrap(Engine::WebRequest::Post(std::move(url), formFields));
}
std::shared_ptr<WebRequest> WebRequest::Post(const Engine::Uri& uri,
                                             const Engine::OrderedMap<std::string, std::string>& formFields) {
    return Post(uri.AbsoluteUri(), formFields);
}

} // namespace ZEV::Networking
