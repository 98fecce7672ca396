#pragma once
// A wrapper around the engine's web request that measures how long each request takes from sending
// to completion, with the engine's factories for common requests. The wrapper owns its request; its
// destructor disposes it as Dispose does.
//
// The completion step (when the sent request completes, and again at Dispose) runs at most once: it
// stops the stopwatch and reads the request's done, HTTP-error and network-error flags. It emits
// nothing; the elapsed time stays readable from sw().
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Stopwatch.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Uri.h"
#include "engine/web/MultipartFormSection.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace ZEV::Networking {

class WebRequest {
public:
    explicit WebRequest(std::shared_ptr<Engine::WebRequest> request);
    WebRequest();
    explicit WebRequest(std::string url);
    explicit WebRequest(const Engine::Uri& uri);
    WebRequest(std::string url, std::string method);
    WebRequest(const Engine::Uri& uri, std::string method);
    WebRequest(std::string url, std::string method, std::shared_ptr<Engine::DownloadHandler> downloadHandler,
               std::shared_ptr<Engine::UploadHandler> uploadHandler);
    WebRequest(const Engine::Uri& uri, std::string method, std::shared_ptr<Engine::DownloadHandler> downloadHandler,
               std::shared_ptr<Engine::UploadHandler> uploadHandler);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::shared_ptr<Engine::WebRequest>& request() const { return request_; }

    const std::string& method() const { return request_->method(); }
    void SetMethod(std::string method) { request_->SetMethod(std::move(method)); }
    const std::string& url() const { return request_->url(); }
    void SetUrl(std::string url) { request_->SetUrl(std::move(url)); }
    std::optional<Engine::Uri> uri() const { return request_->uri(); }
    void SetUri(const Engine::Uri& uri) { request_->SetUri(uri); }
    const std::shared_ptr<Engine::UploadHandler>& uploadHandler() const { return request_->uploadHandler(); }
    void SetUploadHandler(std::shared_ptr<Engine::UploadHandler> handler) { request_->SetUploadHandler(std::move(handler)); }
    const std::shared_ptr<Engine::DownloadHandler>& downloadHandler() const { return request_->downloadHandler(); }
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> handler) {
        request_->SetDownloadHandler(std::move(handler));
    }
    const std::optional<std::string>& error() const { return request_->error(); }
    std::int64_t responseCode() const { return request_->responseCode(); }
    bool isDone() const { return request_->isDone(); }
    bool isNetworkError() const { return request_->isNetworkError(); }
    bool isHttpError() const { return request_->isHttpError(); }

    void Abort() { request_->Abort(); }
    std::optional<std::string> GetRequestHeader(std::string_view name) const { return request_->GetRequestHeader(name); }
    void SetRequestHeader(std::string name, std::string value) {
        request_->SetRequestHeader(std::move(name), std::move(value));
    }
    std::optional<std::string> GetResponseHeader(std::string_view name) const { return request_->GetResponseHeader(name); }
    const Engine::WebRequestHeaders& GetResponseHeaders() const { return request_->GetResponseHeaders(); }

    // Starts the stopwatch, sends the request and attaches the completion step to its completion.
    std::shared_ptr<Engine::WebRequestAsyncOperation> SendWebRequest();
    // Runs the completion step, then disposes the request.
    void Dispose();

    // The time from send to completion.
    const Engine::Stopwatch& sw() const { return state_->sw; }
    bool statsLogged() const;
    // How many times the completion step did its work (0 or 1), for diagnostics.
    int completionRuns() const;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Get(const Engine::Uri& uri);
    static std::shared_ptr<WebRequest> Delete(std::string url);
    static std::shared_ptr<WebRequest> Delete(const Engine::Uri& uri);
    static std::shared_ptr<WebRequest> Head(std::string url);
    static std::shared_ptr<WebRequest> Head(const Engine::Uri& uri);
    static std::shared_ptr<WebRequest> Put(std::string url, std::vector<std::uint8_t> bodyData);
    static std::shared_ptr<WebRequest> Put(const Engine::Uri& uri, std::vector<std::uint8_t> bodyData);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string_view bodyData);
    static std::shared_ptr<WebRequest> Put(const Engine::Uri& uri, std::string_view bodyData);
    // The text as the body, as given, typed "application/x-www-form-urlencoded" (the caller escapes).
    static std::shared_ptr<WebRequest> Post(std::string url, std::string_view postData);
    static std::shared_ptr<WebRequest> Post(const Engine::Uri& uri, std::string_view postData);
    static std::shared_ptr<WebRequest> Post(std::string url, const Engine::WebForm& formData);
    static std::shared_ptr<WebRequest> Post(const Engine::Uri& uri, const Engine::WebForm& formData);
    static std::shared_ptr<WebRequest> Post(std::string url, const Engine::MultipartFormSections& multipartFormSections);
    static std::shared_ptr<WebRequest> Post(const Engine::Uri& uri,
                                            const Engine::MultipartFormSections& multipartFormSections);
    static std::shared_ptr<WebRequest> Post(std::string url, const Engine::MultipartFormSections& multipartFormSections,
                                            std::vector<std::uint8_t> boundary);
    static std::shared_ptr<WebRequest> Post(const Engine::Uri& uri,
                                            const Engine::MultipartFormSections& multipartFormSections,
                                            std::vector<std::uint8_t> boundary);
    static std::shared_ptr<WebRequest> Post(std::string url,
                                            const Engine::OrderedMap<std::string, std::string>& formFields);
    static std::shared_ptr<WebRequest> Post(const Engine::Uri& uri,
                                            const Engine::OrderedMap<std::string, std::string>& formFields);

private:
    // Shared with the completion handler, which may outlive the wrapper.
    struct State {
        Engine::Stopwatch sw;
        std::mutex locker;
        bool statsLogged = false;
        int runs = 0;
        bool wasDone = false, wasHttpError = false, wasNetworkError = false;
    };
    static void OnComplete(State& state, const Engine::WebRequest& request);

    std::shared_ptr<Engine::WebRequest> request_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace ZEV::Networking
