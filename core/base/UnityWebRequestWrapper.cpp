#include "core/base/UnityWebRequestWrapper.h"

namespace ZEV::Base {

namespace {
std::shared_ptr<Engine::WebRequest> Required(std::shared_ptr<Engine::WebRequest> request) {
    if (!request) throw Engine::ArgumentNullException();
    return request;
}
} // namespace

UnityWebRequestWrapper::UnityWebRequestWrapper(std::shared_ptr<Engine::WebRequest> unityWebRequest)
    : unityWebRequest(Required(std::move(unityWebRequest))) {}

UnityWebRequestWrapper::~UnityWebRequestWrapper() { unityWebRequest->Dispose(); }

std::shared_ptr<Engine::WebRequestAsyncOperation> UnityWebRequestWrapper::Send() { return unityWebRequest->Send(); }
std::shared_ptr<Engine::WebRequestAsyncOperation> UnityWebRequestWrapper::SendWebRequest() {
    return unityWebRequest->SendWebRequest();
}
void UnityWebRequestWrapper::Abort() { unityWebRequest->Abort(); }
std::optional<std::string> UnityWebRequestWrapper::GetRequestHeader(const std::string& name) const {
    return unityWebRequest->GetRequestHeader(name);
}
void UnityWebRequestWrapper::SetRequestHeader(const std::string& name, const std::string& value) {
    unityWebRequest->SetRequestHeader(name, value);
}
std::optional<std::string> UnityWebRequestWrapper::GetResponseHeader(const std::string& name) const {
    return unityWebRequest->GetResponseHeader(name);
}
Engine::WebRequestHeaders UnityWebRequestWrapper::GetResponseHeaders() const {
    return unityWebRequest->GetResponseHeaders();
}
bool UnityWebRequestWrapper::disposeCertificateHandlerOnDispose() const {
    return unityWebRequest->disposeCertificateHandlerOnDispose();
}
void UnityWebRequestWrapper::SetDisposeCertificateHandlerOnDispose(bool value) {
    unityWebRequest->SetDisposeCertificateHandlerOnDispose(value);
}
bool UnityWebRequestWrapper::disposeDownloadHandlerOnDispose() const {
    return unityWebRequest->disposeDownloadHandlerOnDispose();
}
void UnityWebRequestWrapper::SetDisposeDownloadHandlerOnDispose(bool value) {
    unityWebRequest->SetDisposeDownloadHandlerOnDispose(value);
}
bool UnityWebRequestWrapper::disposeUploadHandlerOnDispose() const {
    return unityWebRequest->disposeUploadHandlerOnDispose();
}
void UnityWebRequestWrapper::SetDisposeUploadHandlerOnDispose(bool value) {
    unityWebRequest->SetDisposeUploadHandlerOnDispose(value);
}
std::string UnityWebRequestWrapper::method() const { return unityWebRequest->method(); }
void UnityWebRequestWrapper::SetMethod(const std::string& value) { unityWebRequest->SetMethod(value); }
std::optional<std::string> UnityWebRequestWrapper::error() const { return unityWebRequest->error(); }
bool UnityWebRequestWrapper::useHttpContinue() const { return unityWebRequest->useHttpContinue(); }
void UnityWebRequestWrapper::SetUseHttpContinue(bool value) { unityWebRequest->SetUseHttpContinue(value); }
std::string UnityWebRequestWrapper::url() const { return unityWebRequest->url(); }
void UnityWebRequestWrapper::SetUrl(const std::string& value) { unityWebRequest->SetUrl(value); }
std::optional<Engine::Uri> UnityWebRequestWrapper::uri() const { return unityWebRequest->uri(); }
void UnityWebRequestWrapper::SetUri(const Engine::Uri& value) { unityWebRequest->SetUri(value); }
std::int64_t UnityWebRequestWrapper::responseCode() const { return unityWebRequest->responseCode(); }
float UnityWebRequestWrapper::uploadProgress() const { return unityWebRequest->uploadProgress(); }
bool UnityWebRequestWrapper::isModifiable() const { return unityWebRequest->isModifiable(); }
bool UnityWebRequestWrapper::isDone() const { return unityWebRequest->isDone(); }
bool UnityWebRequestWrapper::isNetworkError() const { return unityWebRequest->isNetworkError(); }
bool UnityWebRequestWrapper::isHttpError() const { return unityWebRequest->isHttpError(); }
Engine::WebRequestResult UnityWebRequestWrapper::result() const { return unityWebRequest->result(); }
float UnityWebRequestWrapper::downloadProgress() const { return unityWebRequest->downloadProgress(); }
std::uint64_t UnityWebRequestWrapper::uploadedBytes() const { return unityWebRequest->uploadedBytes(); }
std::uint64_t UnityWebRequestWrapper::downloadedBytes() const { return unityWebRequest->downloadedBytes(); }
int UnityWebRequestWrapper::redirectLimit() const { return unityWebRequest->redirectLimit(); }
void UnityWebRequestWrapper::SetRedirectLimit(int value) { unityWebRequest->SetRedirectLimit(value); }
bool UnityWebRequestWrapper::chunkedTransfer() const { return unityWebRequest->chunkedTransfer(); }
void UnityWebRequestWrapper::SetChunkedTransfer(bool value) { unityWebRequest->SetChunkedTransfer(value); }
std::shared_ptr<Engine::UploadHandler> UnityWebRequestWrapper::uploadHandler() const {
    return unityWebRequest->uploadHandler();
}
void UnityWebRequestWrapper::SetUploadHandler(std::shared_ptr<Engine::UploadHandler> value) {
    unityWebRequest->SetUploadHandler(std::move(value));
}
std::shared_ptr<Engine::DownloadHandler> UnityWebRequestWrapper::downloadHandler() const {
    return unityWebRequest->downloadHandler();
}
void UnityWebRequestWrapper::SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> value) {
    unityWebRequest->SetDownloadHandler(std::move(value));
}
std::shared_ptr<Engine::CertificateHandler> UnityWebRequestWrapper::certificateHandler() const {
    return unityWebRequest->certificateHandler();
}
void UnityWebRequestWrapper::SetCertificateHandler(std::shared_ptr<Engine::CertificateHandler> value) {
    unityWebRequest->SetCertificateHandler(std::move(value));
}
int UnityWebRequestWrapper::timeout() const { return unityWebRequest->timeout(); }
void UnityWebRequestWrapper::SetTimeout(int value) { unityWebRequest->SetTimeout(value); }

bool UnityWebRequestWrapper::isError() const { return unityWebRequest->isNetworkError(); }

std::string UnityWebRequestWrapper::downloadedText() const {
    const auto& handler = unityWebRequest->downloadHandler();
    return handler ? handler->text() : std::string();
}

void UnityWebRequestWrapper::Dispose() { unityWebRequest->Dispose(); }

} // namespace ZEV::Base
