/*
 * Defines the abstract surface through which the networking code drives one web request. An object
 * arrives unsent from IUnityWrapper::GetWebRequest, takes its method, address, headers, handlers
 * and limits through the Set operations, and is then sent. After that the caller reads progress,
 * result, response code and body, and ends with Dispose. There is no state here: what a setter
 * does once the request is under way is up to the implementation, and isModifiable is the query
 * for it.
 */
#pragma once
// One web request behind an interface, mirroring the engine's request one to one, so that code which
// sends requests can be given a stand-in. Disposing releases the request.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/WebRequest.h"

namespace ZEV::Base {

class IWebRequest {
public:
    // Lets an implementation be destroyed through this interface. It does not call Dispose, so
    // releasing the request early stays an explicit step.
    virtual ~IWebRequest() = default;

    virtual std::shared_ptr<Engine::WebRequestAsyncOperation> Send() = 0;
    virtual std::shared_ptr<Engine::WebRequestAsyncOperation> SendWebRequest() = 0;
    virtual void Abort() = 0;
    // An empty optional means there is no such header, which keeps it apart from a header whose
    // value is empty text.
    virtual std::optional<std::string> GetRequestHeader(const std::string& name) const = 0;
    virtual void SetRequestHeader(const std::string& name, const std::string& value) = 0;
    virtual std::optional<std::string> GetResponseHeader(const std::string& name) const = 0;
    virtual Engine::WebRequestHeaders GetResponseHeaders() const = 0;
    virtual bool disposeCertificateHandlerOnDispose() const = 0;
    virtual void SetDisposeCertificateHandlerOnDispose(bool value) = 0;
    virtual bool disposeDownloadHandlerOnDispose() const = 0;
    virtual void SetDisposeDownloadHandlerOnDispose(bool value) = 0;
    virtual bool disposeUploadHandlerOnDispose() const = 0;
    virtual void SetDisposeUploadHandlerOnDispose(bool value) = 0;
    virtual std::string method() const = 0;
    virtual void SetMethod(const std::string& value) = 0;
    virtual std::optional<std::string> error() const = 0;
    virtual bool useHttpContinue() const = 0;
    virtual void SetUseHttpContinue(bool value) = 0;
    virtual std::string url() const = 0;
    virtual void SetUrl(const std::string& value) = 0;
    // May be none, although SetUri takes a plain value: an address can be replaced through it but
    // not taken away.
    virtual std::optional<Engine::Uri> uri() const = 0;
    virtual void SetUri(const Engine::Uri& value) = 0;
    virtual std::int64_t responseCode() const = 0;
    virtual float uploadProgress() const = 0;
    virtual bool isModifiable() const = 0;
    virtual bool isDone() const = 0;
    virtual bool isNetworkError() const = 0;
    virtual bool isHttpError() const = 0;
    virtual Engine::WebRequestResult result() const = 0;
    virtual float downloadProgress() const = 0;
    virtual std::uint64_t uploadedBytes() const = 0;
    virtual std::uint64_t downloadedBytes() const = 0;
    virtual int redirectLimit() const = 0;
    virtual void SetRedirectLimit(int value) = 0;
    virtual bool chunkedTransfer() const = 0;
    virtual void SetChunkedTransfer(bool value) = 0;
    virtual std::shared_ptr<Engine::UploadHandler> uploadHandler() const = 0;
    virtual void SetUploadHandler(std::shared_ptr<Engine::UploadHandler> value) = 0;
    virtual std::shared_ptr<Engine::DownloadHandler> downloadHandler() const = 0;
    virtual void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> value) = 0;
    virtual std::shared_ptr<Engine::CertificateHandler> certificateHandler() const = 0;
    virtual void SetCertificateHandler(std::shared_ptr<Engine::CertificateHandler> value) = 0;
    virtual int timeout() const = 0;
    virtual void SetTimeout(int value) = 0;
    // A transport failure; an HTTP error status does not count.
    virtual bool isError() const = 0;
    // The response body as text.
    virtual std::string downloadedText() const = 0;

    virtual void Dispose() = 0;
};

} // namespace ZEV::Base
