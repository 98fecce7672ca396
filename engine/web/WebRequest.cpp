/*
 * Runs HTTP and HTTPS requests on libcurl's multi interface, advanced once per frame.
 * SendWebRequest has Prepare build an easy handle and gives the request to the driver, which keeps
 * it alive while curl holds raw pointers to it. During a frame curl calls back into the request
 * with header lines, body bytes, upload reads and certificates, and the callbacks leave flags
 * behind. Finish turns those flags and curl's code into a result, and the operation's listeners
 * and waiting tasks run at the end of the frame, outside curl. A request is sent once, and its
 * setters throw after that.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/base/Text.h"
#include "engine/web/WebForm.h"

namespace Engine {

// What curl needs for one transfer, freed together. Copying is disabled because the destructor
// frees both handles. An easy handle that was added to the multi handle must be removed from it
// before this is destroyed.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    // curl does not copy this list, so it has to live as long as the easy handle uses it.
    curl_slist* headers = nullptr;
    std::size_t uploadOffset = 0;
    bool startedAsHttps = false;
    std::uint64_t failedAllocationsAtStart = 0;
    // curl writes its detailed message here; it stays empty when there is none.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle goes first because it still refers to the header list and the error
        // buffer.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

// The library's failed allocations: it answers a header line past its limit with the code of a failed
// allocation, so a count that did not move during a transfer tells the two apart.
std::atomic<std::uint64_t> failedAllocations{0};

// These wrappers are handed to curl at global initialization. A null result for size zero is
// allowed by the C library, so it does not count as a failure.
void* CountingMalloc(std::size_t size) {
    void* memory = std::malloc(size);
    if (!memory && size) ++failedAllocations;
    return memory;
}
void CountingFree(void* memory) { std::free(memory); }
void* CountingRealloc(void* memory, std::size_t size) {
    void* moved = std::realloc(memory, size);
    if (!moved && size) ++failedAllocations;
    return moved;
}
// A copy has at least its terminator, so null here does mean a failed allocation.
char* CountingStrdup(const char* text) {
    char* copy = ::strdup(text);
    if (!copy) ++failedAllocations;
    return copy;
}
void* CountingCalloc(std::size_t count, std::size_t size) {
    void* memory = std::calloc(count, size);
    if (!memory && count && size) ++failedAllocations;
    return memory;
}

// Used for method and header names: "Content-Type" passes, while "My Header" fails at the blank
// and an empty text is refused. The cast keeps bytes above 127 in the range isalnum accepts.
bool IsToken(std::string_view text) {
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
    });
}

// Returns a view into the caller's text, so it is valid just as long as that text. The trailing
// loop also drops the line break that curl leaves on header lines.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

std::optional<std::string> FindHeader(const WebRequestHeaders& headers, std::string_view name) {
    auto found = headers.find(std::string(name));
    if (found == headers.end()) return std::nullopt;
    return found->second;
}

// redirected: the last answer was a redirect, so the transfer ended on the way to its target.
std::string ConnectionErrorText(CURLcode code, bool startedAsHttps, bool redirected, bool allocationFailed,
                                const char* detail) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
    // The first address was checked before the start, so after a redirect this is its refused scheme;
    // otherwise the library found no valid status line (an answer without one, or another version).
    case CURLE_UNSUPPORTED_PROTOCOL:
        // An https request answered with a redirect to http gets the first text below; without a
        // redirect the same code means a bad answer.
        if (!redirected) return "Received an invalid HTTP response";
        return startedAsHttps ? "Redirect from HTTPS to another scheme refused" : "Redirect to an unsupported scheme refused";
    case CURLE_WEIRD_SERVER_REPLY: return "Received an invalid HTTP response";
    // The library reports an answer's header line beyond its limit as a failed allocation.
    case CURLE_OUT_OF_MEMORY: return allocationFailed ? "Out of memory" : "Response header too large";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR: return "Unable to complete SSL connection";
    case CURLE_SEND_ERROR: return "Failed to send data";
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return "Failed to receive data";
    case CURLE_URL_MALFORMAT: return "Malformed URL";
    // curl's own message is more specific than the general text for the code, so it wins when the
    // buffer holds one.
    default: return detail && *detail ? detail : curl_easy_strerror(code);
    }
}

} // namespace

namespace detail {

// Owns the multi handle and the requests in flight; advanced once per frame.
class WebRequestDriver {
public:
    // Created at first use; the constructor sets up curl and registers the frame hook.
    static WebRequestDriver& Instance() {
        static WebRequestDriver driver;
        return driver;
    }

    bool performing() const { return performing_; }
    // Requests that have ended and just wait for their completion to be reported are not counted.
    std::size_t InFlight() const { return active_.size() + pending_.size(); }

    void Start(std::shared_ptr<WebRequest> request) {
        if (performing_) {
            // The multi handle refuses changes from inside its own callbacks.
            pending_.push_back(std::move(request));
            return;
        }
        Add(std::move(request));
    }

    // Reports a request that ended without (or after leaving) the multi handle.
    void Report(std::shared_ptr<WebRequest> request) { toReport_.push_back(std::move(request)); }

    // Takes an aborted request out of the transfer; its completion is reported in the next frame.
    void Remove(WebRequest& request) {
        auto take = [&](std::vector<std::shared_ptr<WebRequest>>& list, bool inMulti) {
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == &request; });
            if (it == list.end()) return false;
            // This reference keeps the request alive after the list entry is erased.
            auto owned = *it;
            list.erase(it);
            // curl requires the handle to leave the multi handle before it is cleaned up. Pending
            // requests were not added yet, hence the flag.
            if (inMulti && owned->transfer_) curl_multi_remove_handle(multi_, owned->transfer_->easy);
            owned->transfer_.reset();
            Report(std::move(owned));
            return true;
        };
        // A request that is in neither list has already ended, so nothing is reported a second
        // time.
        if (!take(active_, true)) take(pending_, false);
    }

    // Advances the transfers, collects the finished ones, adds the requests started from
    // callbacks, then reports completions. Reporting comes last and outside curl_multi_perform, so
    // listeners may start or abort requests directly.
    void Frame() {
        if (!active_.empty()) {
            performing_ = true;
            int running = 0;
            // Does not block; the header, body, upload and certificate callbacks run inside this
            // call.
            curl_multi_perform(multi_, &running);
            performing_ = false;
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                // The message does not survive removing its handle.
                CURL* easy = message->easy_handle;
                CURLcode code = message->data.result;
                auto it = std::find_if(active_.begin(), active_.end(),
                                       [&](const auto& r) { return r->transfer_ && r->transfer_->easy == easy; });
                if (it == active_.end()) continue;
                // Holds the request while it moves from the active list to the report list.
                auto request = *it;
                active_.erase(it);
                curl_multi_remove_handle(multi_, easy);
                // Finish still reads from the easy handle and then frees it, so it has to come
                // after the removal above and before the report.
                request->Finish(code);
                Report(std::move(request));
            }
        }
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& request : pending) Add(std::move(request));

        // Listeners may append to toReport_ while this loop runs. Working on a moved-out list
        // keeps the iteration valid and leaves the new entries for the next frame.
        auto report = std::move(toReport_);
        toReport_.clear();
        for (auto& request : report) {
            // An exception from one completion is logged so that the remaining requests are still
            // reported.
            try {
                request->Complete();
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    }

    void Wait(int timeoutMs) {
        // Returns at once when the next frame already has work or when there is no transfer to
        // wait for. Otherwise the poll sleeps until there is network activity or the timeout ends.
        if (!toReport_.empty() || !pending_.empty() || active_.empty()) return;
        curl_multi_poll(multi_, nullptr, 0, timeoutMs, nullptr);
    }

    // Drops the requests without calling Finish or Complete, so their listeners do not run.
    // Handles leave the multi handle before their transfers are freed.
    void Reset() {
        for (auto& request : active_) {
            if (request->transfer_) curl_multi_remove_handle(multi_, request->transfer_->easy);
            request->transfer_.reset();
        }
        for (auto& request : pending_) request->transfer_.reset();
        active_.clear();
        pending_.clear();
        toReport_.clear();
    }

    // curl takes plain function pointers, so these static functions forward to the request that
    // Prepare passed as user data. The byte count is size times count.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        return static_cast<WebRequest*>(user)->OnHeader(data, size * count);
    }
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        return static_cast<WebRequest*>(user)->OnBody(data, size * count);
    }
    static std::size_t OnUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
        return static_cast<WebRequest*>(user)->OnUpload(buffer, size * count);
    }
    // curl calls this to rewind the body when it has to send it again, for instance after a
    // redirect. The reported upload progress goes back with it.
    static int OnSeek(void* user, curl_off_t offset, int origin) {
        auto* request = static_cast<WebRequest*>(user);
        const auto size = request->uploadHandler_ ? request->uploadHandler_->data().size() : 0;
        // The end position is valid: for a body of 100 bytes, offset 100 is accepted and 101 is
        // refused.
        if (origin != SEEK_SET || offset < 0 || static_cast<std::size_t>(offset) > size) return CURL_SEEKFUNC_FAIL;
        request->transfer_->uploadOffset = static_cast<std::size_t>(offset);
        request->uploadedBytes_ = static_cast<std::uint64_t>(offset);
        return CURL_SEEKFUNC_OK;
    }
    // A non-zero return makes curl abort the transfer. This notices an abort even while no data is
    // flowing.
    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<WebRequest*>(user)->abortRequested_ ? 1 : 0;
    }
    // Runs before the TLS handshake and replaces OpenSSL's own certificate verification with
    // OnVerify for this connection.
    static CURLcode OnSslContext(CURL*, void* context, void* user) {
        auto* ctx = static_cast<SSL_CTX*>(context);
        SSL_CTX_set_cert_verify_callback(ctx, &WebRequestDriver::OnVerify, user);
        // A resumed session skips the check; never offer one.
        SSL_CTX_set_options(ctx, SSL_OP_NO_TICKET);
        SSL_CTX_set_session_cache_mode(ctx, SSL_SESS_CACHE_OFF);
        return CURLE_OK;
    }
    // Gives the request the server's own certificate in DER form and reports the decision to
    // OpenSSL, where 1 accepts and 0 fails the handshake.
    static int OnVerify(X509_STORE_CTX* store, void* user) {
        std::vector<std::uint8_t> der;
        if (X509* leaf = X509_STORE_CTX_get0_cert(store)) {
            // The first call measures the encoding and the second writes it. i2d_X509 advances the
            // pointer it is given, so a separate variable is used.
            int length = i2d_X509(leaf, nullptr);
            if (length > 0) {
                der.resize(static_cast<std::size_t>(length));
                unsigned char* out = der.data();
                i2d_X509(leaf, &out);
            }
        }
        // Without an encoded certificate the connection is refused and the handler is not asked.
        bool accepted = !der.empty() && static_cast<WebRequest*>(user)->OnCertificate(der);
        // The stored error must match the return value, because the verification result can be
        // read later from the connection.
        X509_STORE_CTX_set_error(store, accepted ? X509_V_OK : X509_V_ERR_APPLICATION_VERIFICATION);
        return accepted ? 1 : 0;
    }

private:
    WebRequestDriver() {
        // The counting allocators have to be in place before curl allocates its first handle.
        curl_global_init_mem(CURL_GLOBAL_DEFAULT, &CountingMalloc, &CountingFree, &CountingRealloc, &CountingStrdup,
                             &CountingCalloc);
        multi_ = curl_multi_init();
        Application::AddFrameHook(FramePhase::Input, -1000, [this] { Frame(); });
        Application::AddResetHook([this] { Reset(); });
    }
    ~WebRequestDriver() {
        // The easy handles go first, then the multi handle, and the global state last.
        Reset();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Add(std::shared_ptr<WebRequest> request) {
        // A refusal here becomes an ordinary failed request, so the caller learns of it through
        // the operation and not by an exception.
        if (curl_multi_add_handle(multi_, request->transfer_->easy) != CURLM_OK) {
            request->transfer_.reset();
            request->Fail(WebRequestResult::ConnectionError, "Cannot start the request");
            Report(std::move(request));
            return;
        }
        active_.push_back(std::move(request));
    }

    CURLM* multi_ = nullptr;
    bool performing_ = false;
    // Requests whose easy handle is in the multi handle. These references keep the raw request
    // pointers held by curl valid.
    std::vector<std::shared_ptr<WebRequest>> active_;
    // Requests started from inside a curl callback, waiting to be added.
    std::vector<std::shared_ptr<WebRequest>> pending_;
    // Requests whose result is set and whose completion is still to be announced.
    std::vector<std::shared_ptr<WebRequest>> toReport_;
};

} // namespace detail

using detail::WebRequestDriver;

WebRequest::WebRequest(Key, std::string url, std::string method, std::shared_ptr<DownloadHandler> downloadHandler,
                       std::shared_ptr<UploadHandler> uploadHandler)
    : url_(std::move(url)), downloadHandler_(std::move(downloadHandler)), uploadHandler_(std::move(uploadHandler)) {
    // Goes through the setter so that an invalid method throws from the constructor too.
    SetMethod(std::move(method));
}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string method,
                                               std::shared_ptr<DownloadHandler> downloadHandler,
                                               std::shared_ptr<UploadHandler> uploadHandler) {
    // SendWebRequest calls shared_from_this, which needs the request to be owned by a shared_ptr.
    return std::make_shared<WebRequest>(Key(), std::move(url), std::move(method), std::move(downloadHandler),
                                        std::move(uploadHandler));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return Create(std::move(url), "GET", std::make_shared<DownloadHandlerBuffer>());
}

// Head and Delete have no download handler, so body bytes of an answer are counted and dropped.
std::shared_ptr<WebRequest> WebRequest::Head(std::string url) { return Create(std::move(url), "HEAD"); }

std::shared_ptr<WebRequest> WebRequest::Delete(std::string url) { return Create(std::move(url), "DELETE"); }

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::vector<std::uint8_t> body) {
    return Create(std::move(url), "PUT", std::make_shared<DownloadHandlerBuffer>(),
                  std::make_shared<UploadHandlerRaw>(std::move(body)));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string_view body) {
    return Put(std::move(url), std::vector<std::uint8_t>(body.begin(), body.end()));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    // The body and the type are read from the same unchanged form, so the boundary in the header
    // is the one in the body.
    auto upload = std::make_shared<UploadHandlerRaw>(form.data());
    upload->SetContentType(form.contentType());
    return Create(std::move(url), "POST", std::make_shared<DownloadHandlerBuffer>(), std::move(upload));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view body, std::string contentType) {
    auto upload = std::make_shared<UploadHandlerRaw>(body);
    upload->SetContentType(std::move(contentType));
    return Create(std::move(url), "POST", std::make_shared<DownloadHandlerBuffer>(), std::move(upload));
}

// Guards the setters: once sent, curl works with values and pointers taken from the request in
// Prepare, so a later change would not match the transfer.
void WebRequest::ThrowIfNotModifiable() const {
    if (disposed_) throw InvalidOperationException("The request has been disposed.");
    if (sent_) throw InvalidOperationException("The request has already been sent; its fields cannot be changed.");
}

void WebRequest::SetMethod(std::string method) {
    ThrowIfNotModifiable();
    // The method goes into the request line, where a blank or a line break would change its
    // meaning.
    if (!IsToken(method)) throw ArgumentException("The request method is not a valid HTTP method: " + method);
    method_ = std::move(method);
}

void WebRequest::SetUseHttpContinue(bool value) {
    ThrowIfNotModifiable();
    useHttpContinue_ = value;
}

void WebRequest::SetUrl(std::string url) {
    ThrowIfNotModifiable();
    url_ = std::move(url);
}

// A negative limit means no limit. With zero the first redirect ends the request with "Redirect
// limit exceeded".
void WebRequest::SetRedirectLimit(int limit) {
    ThrowIfNotModifiable();
    redirectLimit_ = limit;
}

void WebRequest::SetChunkedTransfer(bool value) {
    ThrowIfNotModifiable();
    chunkedTransfer_ = value;
}

void WebRequest::SetUploadHandler(std::shared_ptr<UploadHandler> handler) {
    ThrowIfNotModifiable();
    uploadHandler_ = std::move(handler);
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    ThrowIfNotModifiable();
    downloadHandler_ = std::move(handler);
}

void WebRequest::SetCertificateHandler(std::shared_ptr<CertificateHandler> handler) {
    ThrowIfNotModifiable();
    certificateHandler_ = std::move(handler);
}

// Limits the whole transfer, redirects included; zero or less means no limit.
void WebRequest::SetTimeout(int seconds) {
    ThrowIfNotModifiable();
    timeout_ = seconds;
}

std::size_t HeaderNameHash::operator()(const std::string& name) const {
    // Names that compare equal must hash equal. The comparison ignores case, so "ETag" and "etag"
    // need the same hash.
    return std::hash<std::string>{}(Text::ToLowerInvariant(name));
}

bool HeaderNameEqual::operator()(const std::string& a, const std::string& b) const {
    return Text::EqualsIgnoreCase(a, b);
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    return FindHeader(requestHeaders_, name);
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    ThrowIfNotModifiable();
    if (!IsToken(name)) throw ArgumentException("The header name contains invalid characters: " + name);
    // The explicit length 3 puts the null character into the search set. A line break in a value
    // would begin another header line.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        throw ArgumentException("The value of header " + name + " contains invalid characters.");
    requestHeaders_[std::move(name)] = std::move(value);
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    return FindHeader(responseHeaders_, name);
}

float WebRequest::uploadProgress() const {
    // A finished request reports 1 even when it failed.
    if (isDone()) return 1;
    if (!sent_ || !uploadHandler_ || uploadHandler_->data().empty()) return 0;
    // With 50 of 200 bytes handed over this gives 0.25.
    return std::min(1.0f, static_cast<float>(uploadedBytes_) / static_cast<float>(uploadHandler_->data().size()));
}

float WebRequest::downloadProgress() const {
    if (isDone()) return 1;
    // Without a usable Content-Length the total is unknown, so progress stays 0 until the request
    // is done.
    if (!sent_ || expectedDownload_ == 0) return 0;
    return std::min(1.0f, static_cast<float>(downloadedBytes_) / static_cast<float>(expectedDownload_));
}

// Misuse throws, while a bad address or a network failure arrives through the returned operation.
// Completion is left to the driver's frame, so the caller can attach listeners first.
std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (disposed_) throw InvalidOperationException("The request has been disposed.");
    if (sent_) throw InvalidOperationException("The request has already been sent.");
    auto self = shared_from_this();
    sent_ = true;
    // The operation refers to the request weakly, since the request owns the operation and two
    // strong references would keep both alive forever.
    operation_ = std::shared_ptr<WebRequestAsyncOperation>(new WebRequestAsyncOperation(weak_from_this()));
    // Must come before Prepare: the driver's constructor installs the counting allocators, and
    // curl_easy_init would otherwise initialize curl with its default ones.
    auto& driver = WebRequestDriver::Instance();
    if (auto failure = Prepare()) {
        transfer_.reset();
        Fail(WebRequestResult::ConnectionError, *failure);
        driver.Report(std::move(self));
    } else {
        driver.Start(std::move(self));
    }
    return operation_;
}

// Does nothing for a request that is unsent, done or already aborting.
void WebRequest::Abort() {
    if (!sent_ || isDone() || abortRequested_) return;
    abortRequested_ = true;
    auto& driver = WebRequestDriver::Instance();
    // Inside a transfer callback the transfer stops itself at its next callback.
    if (driver.performing()) return;
    // Remove queues the completion and keeps a reference, and Fail then sets the result that the
    // listeners will see.
    driver.Remove(*this);
    Fail(WebRequestResult::ConnectionError, "Request aborted");
}

void WebRequest::Dispose() {
    if (disposed_) return;
    // The transfer is stopped before its handlers are disposed, because the callbacks use them. A
    // handler whose dispose flag is off is left to its owner.
    Abort();
    disposed_ = true;
    if (disposeDownloadHandler_ && downloadHandler_) downloadHandler_->Dispose();
    if (disposeUploadHandler_ && uploadHandler_) uploadHandler_->Dispose();
    if (disposeCertificateHandler_ && certificateHandler_) certificateHandler_->Dispose();
}

std::size_t WebRequest::InFlightCount() { return WebRequestDriver::Instance().InFlight(); }

void WebRequest::WaitForActivity(int timeoutMs) { WebRequestDriver::Instance().Wait(timeoutMs); }

// Checks the address and builds the curl handle; returns an error text, or nothing on success. The
// work happens in a local object, so an early return frees what was created and transfer_ is set
// just at the end.
std::optional<std::string> WebRequest::Prepare() {
    auto address = Uri::TryCreate(url_);
    if (!address) return "Malformed URL";
    const std::string& scheme = address->Scheme();
    if (scheme != "http" && scheme != "https") return "Unsupported protocol";
    // Over plain http there is no certificate, so the handler would not be asked at all.
    if (certificateHandler_ && scheme != "https")
        return "Insecure connection not allowed: a request with a certificate handler needs HTTPS";

    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy) return "Cannot start the request";
    t->startedAsHttps = scheme == "https";
    t->failedAllocationsAtStart = failedAllocations.load();
    CURL* e = t->easy;
    bool ok = true;
    // After the first failure the remaining options are skipped and the check below reports it
    // once. curl_easy_setopt takes variadic arguments, so numeric options must have the exact
    // type, hence the L suffixes and casts.
    auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(e, option, value) == CURLE_OK; };

    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROXY, "");
    set(CURLOPT_ERRORBUFFER, t->errorBuffer);
    set(CURLOPT_PROTOCOLS_STR, certificateHandler_ ? "https" : "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, t->startedAsHttps ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, redirectLimit_ < 0 ? -1L : static_cast<long>(redirectLimit_));
    set(CURLOPT_TIMEOUT, timeout_ > 0 ? static_cast<long>(timeout_) : 0L);
    set(CURLOPT_HEADERFUNCTION, &WebRequestDriver::OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &WebRequestDriver::OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &WebRequestDriver::OnProgress);
    set(CURLOPT_XFERINFODATA, this);

    const bool hasBody = static_cast<bool>(uploadHandler_);
    // A body of 500 bytes gives 500, the same body sent chunked gives -1 (size unknown), and no
    // upload handler gives 0.
    const curl_off_t bodySize =
        chunkedTransfer_ || !hasBody ? (hasBody ? -1 : 0) : static_cast<curl_off_t>(uploadHandler_->data().size());
    // Each method uses curl's own mode where there is one. POST reads its body through the
    // callback, because no post fields are set, and a DELETE without a body just renames the
    // request.
    if (method_ == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (method_ == "POST") {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
    } else if (hasBody || method_ == "PUT") {
        set(CURLOPT_UPLOAD, 1L);
        set(CURLOPT_INFILESIZE_LARGE, bodySize);
        // Upload mode sends PUT by itself, so a PATCH, or a GET with a body, needs its name set.
        if (method_ != "PUT") set(CURLOPT_CUSTOMREQUEST, method_.c_str());
    } else if (method_ != "GET") {
        set(CURLOPT_CUSTOMREQUEST, method_.c_str());
    }
    // POST and PUT need the callback even without a body, since curl's default reader takes its
    // input from stdin. OnUpload then returns 0, which ends the body.
    if (hasBody || method_ == "POST" || method_ == "PUT") {
        set(CURLOPT_READFUNCTION, &WebRequestDriver::OnUpload);
        set(CURLOPT_READDATA, this);
        set(CURLOPT_SEEKFUNCTION, &WebRequestDriver::OnSeek);
        set(CURLOPT_SEEKDATA, this);
    }

    auto addHeader = [&](const std::string& line) {
        // On failure the append returns null and the old list stays intact, so it is kept for the
        // destructor to free.
        curl_slist* next = curl_slist_append(t->headers, line.c_str());
        if (!next) ok = false;
        else t->headers = next;
    };
    // curl reads "Name;" as a header with an empty value, whereas "Name:" would remove the header.
    for (const auto& [name, value] : requestHeaders_)
        addHeader(value.empty() ? name + ";" : name + ": " + value);
    // A type set on the request wins. An empty handler type gives "Content-Type:", which stops
    // curl from adding its own.
    if (hasBody && !GetRequestHeader("Content-Type"))
        addHeader(uploadHandler_->contentType().empty() ? "Content-Type:" : "Content-Type: " + uploadHandler_->contentType());
    // Removes the "Expect: 100-continue" that curl may add by itself.
    if (!useHttpContinue_ && !GetRequestHeader("Expect")) addHeader("Expect:");
    if (t->headers) set(CURLOPT_HTTPHEADER, t->headers);

    // A reused connection or a resumed session would skip the handshake and with it the handler,
    // so a new connection is made and not kept.
    if (certificateHandler_) {
        // The handler alone decides; it needs the verification pass, not the host-name check.
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 0L);
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
        set(CURLOPT_SSL_CTX_DATA, this);
        // Not every TLS backend of curl supports this hook. Without it the handler could not be
        // asked, so the request fails with its own message.
        if (ok && curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, &WebRequestDriver::OnSslContext) != CURLE_OK)
            return "Certificate validation is not available";
    }
    if (!ok) return "Cannot start the request";
    // Moving the pointer leaves the object in place, so the error buffer address given to curl
    // stays valid.
    transfer_ = std::move(t);
    return std::nullopt;
}

// Turns curl's code into the result. What is needed from the transfer is copied first, since it is
// freed before the decision.
void WebRequest::Finish(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
    // Zero means curl saw no answer; the code read from the status line then stays.
    if (status != 0) responseCode_ = status;
    const bool startedAsHttps = transfer_->startedAsHttps;
    const std::string detail = transfer_->errorBuffer;
    const bool allocationFailed = failedAllocations.load() != transfer_->failedAllocationsAtStart;
    transfer_.reset();

    // The flags set by callbacks are tested before the general error text, because curl reports a
    // stopped callback just as a generic write, abort or TLS error.
    if (abortRequested_) {
        Fail(WebRequestResult::ConnectionError, "Request aborted");
    } else if (code == CURLE_OK) {
        // Runs for error answers as well, so a 404 still completes the handler and its body can be
        // read.
        if (downloadHandler_) downloadHandler_->Complete();
        // An HTTP error outranks a handler error. The error text is the status line, such as
        // "HTTP/1.1 404 Not Found".
        if (responseCode_ >= 400) {
            result_ = WebRequestResult::ProtocolError;
            error_ = statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_;
        } else if (downloadHandler_ && downloadHandler_->error()) {
            // A handler that decodes at completion (texture, audio, archive) refused the body.
            Fail(WebRequestResult::DataProcessingError, *downloadHandler_->error());
        } else {
            result_ = WebRequestResult::Success;
        }
    } else if (bodyRefused_) {
        Fail(WebRequestResult::DataProcessingError, "Failed to receive data");
    } else if (code == CURLE_BAD_CONTENT_ENCODING) {
        Fail(WebRequestResult::DataProcessingError, "Failed to decode the received data");
    } else if (certificateRejected_) {
        Fail(WebRequestResult::ConnectionError, "Certificate rejected by the certificate handler");
    } else {
        // After a refused redirect the last status is still the redirect's, for example 302.
        const bool redirected = status >= 300 && status < 400;
        Fail(WebRequestResult::ConnectionError,
             ConnectionErrorText(code, startedAsHttps, redirected, allocationFailed, detail.c_str()));
    }
}

void WebRequest::Fail(WebRequestResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
}

void WebRequest::Complete() {
    // The local copy keeps the operation alive while its listeners run.
    if (auto operation = operation_) operation->Complete();
}

// curl passes one header line per call. Returning anything but the length would fail the transfer,
// so lines that cannot be parsed are ignored.
std::size_t WebRequest::OnHeader(const char* line, std::size_t length) {
    std::string_view text = Trim(std::string_view(line, length));
    if (text.starts_with("HTTP/")) {
        // A new answer (after a redirect or an interim 1xx) replaces the headers of the previous one.
        responseHeaders_.clear();
        statusLine_ = std::string(text);
        // Otherwise the length announced by a redirect would be taken for that of the final
        // answer.
        expectedDownload_ = 0;
        contentLengthReported_ = false;
        auto space = text.find(' ');
        if (space != std::string_view::npos) {
            int code = 0;
            auto digits = text.substr(space + 1);
            // For "HTTP/1.1 200 OK" the digits begin after the first blank and parsing stops at
            // the next one, giving 200.
            if (std::from_chars(digits.data(), digits.data() + digits.size(), code).ec == std::errc()) responseCode_ = code;
        }
        return length;
    }
    auto colon = text.find(':');
    // Covers the blank line that ends the headers and lines without a name.
    if (colon == std::string_view::npos || colon == 0) return length;
    std::string name(Trim(text.substr(0, colon)));
    std::string value(Trim(text.substr(colon + 1)));
    if (Text::EqualsIgnoreCase(name, "Content-Length")) {
        std::uint64_t size = 0;
        // A value that is no number or does not fit 64 bits leaves the expected size unchanged.
        if (std::from_chars(value.data(), value.data() + value.size(), size).ec == std::errc()) expectedDownload_ = size;
    }
    // A repeated header joins its values, as one list.
    auto [entry, added] = responseHeaders_.try_emplace(name, value);
    // Two headers with the values "a" and "b" are stored as "a, b".
    if (!added) entry->second += ", " + value;
    return length;
}

// Returning a count other than the length makes curl stop the transfer, which is how an abort and
// a refused body take effect.
std::size_t WebRequest::OnBody(const char* data, std::size_t length) {
    if (abortRequested_) return 0;
    downloadedBytes_ += length;
    if (!downloadHandler_) return length;
    bool accepted = false;
    try {
        // The length is passed on once per answer, just before its first body bytes, so that the
        // handler can reserve space.
        if (!contentLengthReported_) {
            contentLengthReported_ = true;
            if (expectedDownload_ > 0) downloadHandler_->ReceiveContentLengthHeader(expectedDownload_);
        }
        accepted = downloadHandler_->Receive(reinterpret_cast<const std::uint8_t*>(data), length);
    } catch (...) {
        // Exceptions must not pass through curl's C code. accepted is still false here, so a
        // throwing handler counts as a refusal.
        Debug::LogException(std::current_exception());
    }
    if (!accepted) {
        bodyRefused_ = true;
        return 0;
    }
    return length;
}

std::size_t WebRequest::OnUpload(char* buffer, std::size_t length) {
    if (abortRequested_) return CURL_READFUNC_ABORT;
    if (!uploadHandler_) return 0;
    // Disposing emptied the body, so returning 0 would look to curl like its regular end.
    if (uploadHandler_->isDisposed()) return CURL_READFUNC_ABORT;
    const auto& body = uploadHandler_->data();
    std::size_t& offset = transfer_->uploadOffset;
    // With 10 bytes, offset 8 and room for 16384, n is 2. The next call copies nothing and returns
    // 0, which tells curl that the body is complete.
    std::size_t n = std::min(length, body.size() - std::min(offset, body.size()));
    if (n > 0) std::memcpy(buffer, body.data() + offset, n);
    offset += n;
    uploadedBytes_ = offset;
    // The empty case avoids a division by zero.
    uploadHandler_->progress_ = body.empty() ? 1.0f : static_cast<float>(offset) / static_cast<float>(body.size());
    return n;
}

// Accepts just on a clear yes: a missing, disposed or throwing handler counts as a refusal. The
// flag lets Finish name the handler as the cause instead of a general TLS failure.
bool WebRequest::OnCertificate(const std::vector<std::uint8_t>& der) {
    bool accepted = false;
    if (certificateHandler_ && !certificateHandler_->isDisposed()) {
        try {
            accepted = certificateHandler_->ValidateCertificate(der);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    if (!accepted) certificateRejected_ = true;
    return accepted;
}

// --- the pending operation ---

float WebRequestAsyncOperation::progress() const {
    // While the request exists its download progress is used; after that just the finished state
    // is known.
    if (auto request = request_.lock()) return request->downloadProgress();
    return done_ ? 1.0f : 0.0f;
}

void WebRequestAsyncOperation::Complete() {
    if (done_) return;
    // Set before the listeners run, so a nested call returns and a ToTask call from a listener
    // settles at once instead of adding a waiter that nobody would run.
    done_ = true;
    auto waiters = std::move(waiters_);
    waiters_.clear();
    // A failing listener must not keep the awaiting tasks from resuming.
    try {
        completed_.Invoke(*this);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    // Waiters run after the listeners, so a resumed task sees their effects.
    for (auto& waiter : waiters) waiter();
}

namespace {
// A vanished request cancels the task, success gives the request, and another result gives an
// exception that carries it. The Try forms matter because a cancellation may have settled the
// source before.
void Settle(TaskCompletionSource<std::shared_ptr<WebRequest>>& source, const std::weak_ptr<WebRequest>& weak) {
    auto request = weak.lock();
    if (!request)
        source.TrySetCanceled();
    else if (request->result() == WebRequestResult::Success)
        source.TrySetResult(request);
    else
        source.TrySetException(WebRequestException(request));
}
} // namespace

Task<std::shared_ptr<WebRequest>> WebRequestAsyncOperation::ToTask(CancellationToken token) {
    TaskCompletionSource<std::shared_ptr<WebRequest>> source;
    auto task = source.Task();
    // Tested before the token, so a finished request gives its result even when the token is
    // already canceled.
    if (done_) {
        Settle(source, request_);
        return task;
    }
    if (token.IsCancellationRequested()) {
        if (auto request = request_.lock()) request->Abort();
        source.TrySetCanceled();
        return task;
    }
    CancellationTokenRegistration registration;
    if (token.CanBeCanceled()) {
        // The weak reference keeps the token from extending the request's life. The task is
        // canceled right away, without waiting for the aborted request to complete.
        registration = token.Register([source, weak = request_]() mutable {
            if (auto request = weak.lock()) request->Abort();
            source.TrySetCanceled();
        });
    }
    waiters_.push_back([source, weak = request_, registration]() mutable {
        // Detaches from the token first, so a later cancellation no longer reaches this finished
        // request.
        registration.Dispose();
        Settle(source, weak);
    });
    return task;
}

// --- the failure ---

WebRequestException::WebRequestException(std::shared_ptr<WebRequest> request)
    : Exception(request && request->error() ? *request->error() : "Web request failed"), request_(std::move(request)) {}

WebRequestResult WebRequestException::result() const {
    // An exception made without a request still answers the getters, with a connection error and
    // the code 0.
    return request_ ? request_->result() : WebRequestResult::ConnectionError;
}

std::int64_t WebRequestException::responseCode() const { return request_ ? request_->responseCode() : 0; }

const std::optional<std::string>& WebRequestException::error() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::optional<std::string> none;
    return request_ ? request_->error() : none;
}

std::string WebRequestException::text() const {
    // Gives the body of an error answer, such as the message sent with a 404, when a download
    // handler kept it.
    return request_ && request_->downloadHandler() ? request_->downloadHandler()->text() : std::string();
}

} // namespace Engine
