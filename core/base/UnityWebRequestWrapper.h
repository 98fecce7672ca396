#pragma once
// IWebRequest over one engine request, which it owns: every operation forwards to it. Destroying the
// wrapper disposes the request.
#include <memory>

#include "core/base/IWebRequest.h"

namespace ZEV::Base {

class UnityWebRequestWrapper : public IWebRequest {
public:
    // Throws ArgumentNullException for a null request.
    explicit UnityWebRequestWrapper(std::shared_ptr<Engine::WebRequest> unityWebRequest);
    ~UnityWebRequestWrapper() override;
    UnityWebRequestWrapper(const UnityWebRequestWrapper&) = delete;
    UnityWebRequestWrapper& operator=(const UnityWebRequestWrapper&) = delete;

    std::shared_ptr<Engine::WebRequestAsyncOperation> Send() override;
    std::shared_ptr<Engine::WebRequestAsyncOperation> SendWebRequest() override;
    void Abort() override;
    std::optional<std::string> GetRequestHeader(const std::string& name) const override;
    void SetRequestHeader(const std::string& name, const std::string& value) override;
    std::optional<std::string> GetResponseHeader(const std::string& name) const override;
    Engine::WebRequestHeaders GetResponseHeaders() const override;
    bool disposeCertificateHandlerOnDispose() const override;
    void SetDisposeCertificateHandlerOnDispose(bool value) override;
    bool disposeDownloadHandlerOnDispose() const override;
    void SetDisposeDownloadHandlerOnDispose(bool value) override;
    bool disposeUploadHandlerOnDispose() const override;
    void SetDisposeUploadHandlerOnDispose(bool value) override;
    std::string method() const override;
    void SetMethod(const std::string& value) override;
    std::optional<std::string> error() const override;
    bool useHttpContinue() const override;
    void SetUseHttpContinue(bool value) override;
    std::string url() const override;
    void SetUrl(const std::string& value) override;
    std::optional<Engine::Uri> uri() const override;
    void SetUri(const Engine::Uri& value) override;
    std::int64_t responseCode() const override;
    float uploadProgress() const override;
    bool isModifiable() const override;
    bool isDone() const override;
    bool isNetworkError() const override;
    bool isHttpError() const override;
    Engine::WebRequestResult result() const override;
    float downloadProgress() const override;
    std::uint64_t uploadedBytes() const override;
    std::uint64_t downloadedBytes() const override;
    int redirectLimit() const override;
    void SetRedirectLimit(int value) override;
    bool chunkedTransfer() const override;
    void SetChunkedTransfer(bool value) override;
    std::shared_ptr<Engine::UploadHandler> uploadHandler() const override;
    void SetUploadHandler(std::shared_ptr<Engine::UploadHandler> value) override;
    std::shared_ptr<Engine::DownloadHandler> downloadHandler() const override;
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> value) override;
    std::shared_ptr<Engine::CertificateHandler> certificateHandler() const override;
    void SetCertificateHandler(std::shared_ptr<Engine::CertificateHandler> value) override;
    int timeout() const override;
    void SetTimeout(int value) override;
    bool isError() const override;
    // Empty when the request has no download handler.
    std::string downloadedText() const override;

    void Dispose() override;

private:
    const std::shared_ptr<Engine::WebRequest> unityWebRequest;
};

} // namespace ZEV::Base
