#pragma once
// The engine's web request: one HTTP or HTTPS exchange (GET, POST, PUT, DELETE, HEAD or another verb)
// with its upload, download and certificate handlers.
//
// - Requests run on libcurl's multi interface, advanced by the frame loop (an input-phase hook): there
//   is no thread per request, handlers and the certificate check run on the main thread inside
//   Application::Step, and completion is reported there (WebRequestAsyncOperation).
// - timeout is wall-clock seconds (0: none), as network time is; redirectLimit counts followed
//   redirects (negative: no limit), and a redirect beyond it ends the request with a connection error.
// - A redirect from HTTPS never goes to another scheme. A request with a certificate handler speaks
//   HTTPS only (see CertificateHandler.h).
// - Proxies from the environment are not used.
// - Outcome: a transport failure or abort is a connection error; an answer of status 400 or more a
//   protocol error; data the download handler refuses a data-processing error.
// - A request is held by shared_ptr (the factories make it); while it is in flight the engine keeps it
//   alive until its completion has been reported.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/web/CertificateHandler.h"
#include "engine/web/DownloadHandler.h"
#include "engine/base/OrderedMap.h"
#include "engine/web/UploadHandler.h"
#include "engine/base/Uri.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "engine/web/WebRequestException.h"

namespace Engine {

class WebForm;
class IMultipartFormSection;
using MultipartFormSections = std::vector<std::shared_ptr<IMultipartFormSection>>;
struct Hash128;
struct CachedAssetArchive;

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// Header names compare without regard to ASCII case.
struct HeaderNameHash {
    std::size_t operator()(const std::string& name) const;
};
struct HeaderNameEqual {
    bool operator()(const std::string& a, const std::string& b) const;
};
// Headers in the order they arrived, looked up by name in any case.
using WebRequestHeaders = OrderedMap<std::string, std::string, HeaderNameHash, HeaderNameEqual>;

namespace detail {
class WebRequestDriver;
}

class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Key {
        explicit Key() = default;
    };

public:
    static constexpr int kDefaultRedirectLimit = 32;

    WebRequest(Key, std::string url, std::string method, std::shared_ptr<DownloadHandler> downloadHandler,
               std::shared_ptr<UploadHandler> uploadHandler);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::shared_ptr<WebRequest> Create(std::string url = "", std::string method = "GET",
                                              std::shared_ptr<DownloadHandler> downloadHandler = nullptr,
                                              std::shared_ptr<UploadHandler> uploadHandler = nullptr);
    // GET with the body kept in memory.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Head(std::string url);
    static std::shared_ptr<WebRequest> Delete(std::string url);
    static std::shared_ptr<WebRequest> Put(std::string url, std::vector<std::uint8_t> body);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string_view body);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    // A text body of the given type ("application/json" for JSON).
    static std::shared_ptr<WebRequest> Post(std::string url, std::string_view body, std::string contentType);
    // The text as the body, as given, typed "application/x-www-form-urlencoded": the caller escapes it
    // (engine/web/WebRequestPost.cpp, with the forms below).
    static std::shared_ptr<WebRequest> Post(std::string url, std::string_view postData);
    // The fields URL-encoded (WebForm::EscapeFormText) in their order, "name=value" joined by "&".
    static std::shared_ptr<WebRequest> Post(std::string url, const OrderedMap<std::string, std::string>& formFields);
    // multipart/form-data (engine/web/MultipartFormSection.h) with a random boundary, or the given one
    // (1 to 70 printable ASCII bytes; ArgumentException otherwise).
    static std::shared_ptr<WebRequest> Post(std::string url, const MultipartFormSections& sections);
    static std::shared_ptr<WebRequest> Post(std::string url, const MultipartFormSections& sections,
                                            std::vector<std::uint8_t> boundary);

    // Downloads decoded when the request completes (engine/web/WebRequestDownloads.cpp): a picture
    // (DownloadHandlerTexture), a sound (DownloadHandlerAudioClip), an asset archive
    // (DownloadHandlerAssetArchive; a non-zero crc is checked against the body).
    static std::shared_ptr<WebRequest> GetTexture(std::string url, bool nonReadable = false);
    static std::shared_ptr<WebRequest> GetAudio(std::string url, AudioType type);
    static std::shared_ptr<WebRequest> GetAssetArchive(std::string url, std::uint32_t crc = 0);
    static std::shared_ptr<WebRequest> GetAssetArchive(std::string url, std::uint32_t version, std::uint32_t crc);
    static std::shared_ptr<WebRequest> GetAssetArchive(std::string url, const Hash128& hash, std::uint32_t crc);
    static std::shared_ptr<WebRequest> GetAssetArchive(std::string url, const CachedAssetArchive& cached, std::uint32_t crc);

    // Starts the request. Throws InvalidOperationException when it was sent before or is disposed.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    std::shared_ptr<WebRequestAsyncOperation> Send() { return SendWebRequest(); }
    // Ends a request in flight with a connection error ("Request aborted"); nothing when it is not.
    void Abort();
    // Aborts, then releases the handlers whose dispose flag is set. Properties stay readable.
    void Dispose();
    bool isDisposed() const { return disposed_; }

    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    // Throws ArgumentException for a name that is not an HTTP token or a value with a line break or NUL,
    // InvalidOperationException once sent.
    void SetRequestHeader(std::string name, std::string value);
    // Case-insensitive; none when the answer did not carry it.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const WebRequestHeaders& GetResponseHeaders() const { return responseHeaders_; }

    bool disposeCertificateHandlerOnDispose() const { return disposeCertificateHandler_; }
    void SetDisposeCertificateHandlerOnDispose(bool value) { disposeCertificateHandler_ = value; }
    bool disposeDownloadHandlerOnDispose() const { return disposeDownloadHandler_; }
    void SetDisposeDownloadHandlerOnDispose(bool value) { disposeDownloadHandler_ = value; }
    bool disposeUploadHandlerOnDispose() const { return disposeUploadHandler_; }
    void SetDisposeUploadHandlerOnDispose(bool value) { disposeUploadHandler_ = value; }

    const std::string& method() const { return method_; }
    // Throws ArgumentException for a verb that is not an HTTP token.
    void SetMethod(std::string method);
    // None while the request has not failed.
    const std::optional<std::string>& error() const { return error_; }
    bool useHttpContinue() const { return useHttpContinue_; }
    void SetUseHttpContinue(bool value);
    const std::string& url() const { return url_; }
    void SetUrl(std::string url);
    // None while the address does not parse.
    std::optional<Uri> uri() const { return Uri::TryCreate(url_); }
    void SetUri(const Uri& uri) { SetUrl(uri.AbsoluteUri()); }
    // The status of the last answer; 0 before one arrived.
    std::int64_t responseCode() const { return responseCode_; }
    float uploadProgress() const;
    float downloadProgress() const;
    std::uint64_t uploadedBytes() const { return uploadedBytes_; }
    std::uint64_t downloadedBytes() const { return downloadedBytes_; }
    bool isModifiable() const { return !sent_ && !disposed_; }
    bool isDone() const { return result_ != WebRequestResult::InProgress; }
    bool isNetworkError() const { return result_ == WebRequestResult::ConnectionError; }
    bool isHttpError() const { return result_ == WebRequestResult::ProtocolError; }
    WebRequestResult result() const { return result_; }
    int redirectLimit() const { return redirectLimit_; }
    void SetRedirectLimit(int limit);
    bool chunkedTransfer() const { return chunkedTransfer_; }
    void SetChunkedTransfer(bool value);
    const std::shared_ptr<UploadHandler>& uploadHandler() const { return uploadHandler_; }
    void SetUploadHandler(std::shared_ptr<UploadHandler> handler);
    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return downloadHandler_; }
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    const std::shared_ptr<CertificateHandler>& certificateHandler() const { return certificateHandler_; }
    void SetCertificateHandler(std::shared_ptr<CertificateHandler> handler);
    int timeout() const { return timeout_; }
    void SetTimeout(int seconds);

    // Blocks up to timeoutMs for network activity of the requests in flight (returns at once when
    // there are none or a completion is waiting to be reported). For loops that step frames faster
    // than the network answers: tests and the headless runner.
    static void WaitForActivity(int timeoutMs);
    static std::size_t InFlightCount();

private:
    friend class detail::WebRequestDriver;
    struct Transfer;

    void ThrowIfNotModifiable() const;
    // Sets up the transfer; returns an error text when it cannot start.
    std::optional<std::string> Prepare();
    void Finish(int curlCode);
    void Fail(WebRequestResult result, std::string error);
    void Complete();
    // Transfer callbacks (main thread, inside the driver's perform).
    std::size_t OnHeader(const char* line, std::size_t length);
    std::size_t OnBody(const char* data, std::size_t length);
    std::size_t OnUpload(char* buffer, std::size_t length);
    bool OnCertificate(const std::vector<std::uint8_t>& der);

    std::string url_;
    std::string method_;
    WebRequestHeaders requestHeaders_;
    WebRequestHeaders responseHeaders_;
    std::shared_ptr<DownloadHandler> downloadHandler_;
    std::shared_ptr<UploadHandler> uploadHandler_;
    std::shared_ptr<CertificateHandler> certificateHandler_;
    bool disposeCertificateHandler_ = true;
    bool disposeDownloadHandler_ = true;
    bool disposeUploadHandler_ = true;
    bool useHttpContinue_ = true;
    bool chunkedTransfer_ = false;
    int redirectLimit_ = kDefaultRedirectLimit;
    int timeout_ = 0;

    bool sent_ = false;
    bool disposed_ = false;
    bool abortRequested_ = false;
    bool certificateRejected_ = false;
    bool bodyRefused_ = false;
    bool contentLengthReported_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    std::optional<std::string> error_;
    std::string statusLine_;
    std::int64_t responseCode_ = 0;
    std::uint64_t uploadedBytes_ = 0;
    std::uint64_t downloadedBytes_ = 0;
    std::uint64_t expectedDownload_ = 0;
    std::shared_ptr<WebRequestAsyncOperation> operation_;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace Engine
