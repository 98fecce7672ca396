/*
 * Drives one outgoing connection through name lookup, TCP connect and an optional TLS handshake,
 * then carries reads and writes on the resulting stream. The connect steps run on the I/O context;
 * their completions take the lock, check that they still belong to the current step and start the
 * next one. A failed connect or handshake closes its socket and tries the next resolved address,
 * and running out of addresses ends the connect with an error. BeginConnect comes first and works
 * once per object; reads, writes and sends need the stream that Finish opens and Dispose shuts.
 */
#include "backend/client/VessikConnection.h"

#include <cstring>

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include "engine/base/Exceptions.h"

namespace VessikClient {

TraceSource VessikConnection::trace("VessikConnection");

namespace {

// Size in bytes of a SHA-256 digest, and so the size required of each pin.
constexpr std::size_t DigestLength = 32;

// Hashes the contents of the certificate's public key bit string, not the whole certificate, so a
// pin still matches a renewed certificate that keeps its key. Pins must be computed over the same
// bytes. A failure gives an empty digest, which matches no pin because the constructor admits only
// pins of 32 bytes.
Bytes KeyDigest(X509* certificate) {
    const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(certificate);
    Bytes digest(DigestLength);
    unsigned int length = 0;
    if (!key || EVP_Digest(key->data, static_cast<std::size_t>(key->length), digest.data(), &length, EVP_sha256(),
                           nullptr) != 1)
        return {};
    return digest;
}

std::exception_ptr Failure(const std::error_code& ec) {
    return std::make_exception_ptr(Engine::IOException(ec.message()));
}

// An exception_ptr can be read only by rethrowing it, so the text is fetched through a catch. The
// pointer must not be null.
std::string Message(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown failure";
    }
}

// Whole seconds are shortened, other values keep their milliseconds: 10000 gives "10 s", 1500
// gives "1500 ms".
std::string Seconds(int ms) {
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

} // namespace

VessikConnection::VessikConnection(asio::io_context& io, std::string host, std::uint16_t port, bool encrypted,
                                   std::optional<std::vector<Bytes>> certificatePins, ConnectionOptions options)
    : io_(io), host_(std::move(host)), port_(port), encrypted_(encrypted),
      certificatePins_(std::move(certificatePins)), options_(std::move(options)) {
    if (host_.empty()) throw Engine::ArgumentNullException("host");
    // A pin of the wrong size could never match a digest, so it is refused here instead of failing
    // each handshake later. An empty list passes this check but then matches no key, whereas an
    // absent list leaves the decision to standard verification.
    if (certificatePins_)
        for (const auto& pin : *certificatePins_)
            if (pin.size() != DigestLength) throw Engine::ArgumentException("invalid certificate pin size");
}

VessikConnection::~VessikConnection() = default;

// Handed to each async result as its way of posting jobs to the I/O context. The lambda refers to
// the context and not to the connection, so the context must outlive the results.
VessikAsyncResult::Post VessikConnection::Poster() {
    return [&io = io_](std::function<void()> job) { asio::post(io, std::move(job)); };
}

VessikConnection::State VessikConnection::state() const {
    std::lock_guard lock(locker_);
    return state_;
}

ConnectFailure VessikConnection::failure() const {
    std::lock_guard lock(locker_);
    return failure_;
}

// The caller holds the lock. Each call replaces the earlier reason, so after several failed
// addresses failure() tells the last one: refused on the first and timed out on the second reads
// as TimedOut.
void VessikConnection::Record(ConnectProblem problem, std::string detail) {
    failure_ = {problem, std::move(detail)};
}

int VessikConnection::addressIndex() const {
    std::lock_guard lock(locker_);
    return addressIndex_;
}

int VessikConnection::writesStarted() const {
    std::lock_guard lock(locker_);
    return writesStarted_;
}

std::shared_ptr<VessikAsyncResult> VessikConnection::BeginConnect(Callback callback, std::any o) {
    std::lock_guard lock(locker_);
    // The state leaves IDLE for good here, so a second call throws even after the first connect
    // has failed; a new attempt needs a new object.
    if (state_ != State::IDLE) throw Engine::ArgumentException("connection already used");
    state_ = State::DNS;
    asyncResult_ = std::make_shared<VessikAsyncResult>(std::move(callback), std::move(o), Poster());
    trace.Write("resolving " + host_);
    // The lookup is posted so that its timer and resolver are started on the I/O thread, whichever
    // thread called. shared_from_this requires the connection to be owned by a shared_ptr.
    asio::post(io_, [self = shared_from_this()] { self->StartLookup(); });
    return asyncResult_;
}

void VessikConnection::StartLookup() {
    std::lock_guard lock(locker_);
    // Dispose may have run between BeginConnect and this job. It does not change state_, so the
    // flag is tested as well.
    if (state_ != State::DNS || disposed_) return;
    // There is no socket to close during the lookup, hence no target; when the limit passes,
    // TimeoutCallback ends the connect itself.
    ArmTimeout(options_.limits.dnsMs, TimerTarget::None);
    // A slow resolver holds only a weak reference, so its answer does not keep the connection
    // alive and is dropped if the connection has gone.
    std::weak_ptr<VessikConnection> weak = weak_from_this();
    auto done = [weak, &io = io_](std::exception_ptr failure, std::vector<asio::ip::address> addresses) {
        // The resolver may answer on any thread; the answer is handled on the I/O thread.
        asio::post(io, [weak, failure, addresses = std::move(addresses)]() mutable {
            if (auto self = weak.lock()) self->GetHostAddressesFinished(failure, std::move(addresses));
        });
    };
    // The supplied resolver is called with the lock held. It may answer before it returns, because
    // the answer is only posted and handled later.
    if (options_.resolver) {
        options_.resolver(host_, std::move(done));
        return;
    }
    // The handler holds the resolver, since destroying it would cancel the lookup. The service
    // name is empty because only the addresses are used; RealConnect adds the port.
    auto resolver = std::make_shared<asio::ip::tcp::resolver>(io_);
    resolver->async_resolve(host_, "", [resolver, done](const std::error_code& ec,
                                                        asio::ip::tcp::resolver::results_type results) {
        std::vector<asio::ip::address> addresses;
        if (!ec)
            for (const auto& entry : results) addresses.push_back(entry.endpoint().address());
        done(ec ? Failure(ec) : nullptr, std::move(addresses));
    });
}

void VessikConnection::GetHostAddressesFinished(std::exception_ptr failure, std::vector<asio::ip::address> addresses) {
    std::lock_guard lock(locker_);
    if (state_ != State::DNS) return; // a late answer after the time limit ended the operation
    DisarmTimeout();
    if (failure) {
        Record(ConnectProblem::HostNotFound, Message(failure));
        return ErrorOut(failure);
    }
    if (addresses.empty()) {
        Record(ConnectProblem::HostNotFound, "no address");
        return ErrorOut(std::make_exception_ptr(Engine::IOException("no address for host " + host_)));
    }
    addresses_ = std::move(addresses);
    addressIndex_ = 0;
    RealConnect();
}

// Starts one attempt on the address at addressIndex_, which must be in range; the caller holds the
// lock. An address whose socket cannot even be opened, such as one of an unsupported protocol
// family, is passed over at once without waiting for a time limit.
void VessikConnection::RealConnect() {
    const asio::ip::tcp::endpoint endpoint(addresses_[static_cast<std::size_t>(addressIndex_)], port_);
    // Completions carry the number of the attempt that started them. With two addresses the
    // attempts are 1 and 2, and a late completion carrying 1 is ignored once 2 has begun.
    const int attempt = ++attempt_;
    socket_ = std::make_unique<asio::ip::tcp::socket>(io_);
    std::error_code ec;
    socket_->open(endpoint.protocol(), ec);
    // Turns off Nagle's algorithm, so small writes are not held back to be merged with later ones.
    if (!ec) socket_->set_option(asio::ip::tcp::no_delay(true), ec);
    if (ec) {
        Record(ConnectProblem::Other, ec.message());
        return MoveToNextAddressOrError();
    }
    state_ = State::TCP;
    trace.Write("connecting to address " + std::to_string(addressIndex_));
    ArmTimeout(options_.limits.tcpMs, TimerTarget::Socket);
    socket_->async_connect(endpoint, [self = shared_from_this(), attempt](const std::error_code& result) {
        self->ConnectFinished(result, attempt);
    });
}

void VessikConnection::ConnectFinished(const std::error_code& ec, int attempt) {
    std::lock_guard lock(locker_);
    if (attempt != attempt_ || state_ != State::TCP || disposed_) return;
    DisarmTimeout();
    if (ec) {
        // The time limit aborts the connect itself and has said why.
        if (ec != asio::error::operation_aborted || failure_.problem != ConnectProblem::TimedOut)
            Record(ec == asio::error::connection_refused ? ConnectProblem::Refused : ConnectProblem::Other, ec.message());
        return MoveToNextAddressOrError();
    }
    // The TLS set-up can throw, for example when the trust file cannot be loaded. An exception
    // leaving this handler would come out of the I/O context's run call, so it is treated as a
    // failure of this address.
    try {
        Ssl();
    } catch (...) {
        Record(ConnectProblem::Other, "the TLS set-up failed: " + Message(std::current_exception()));
        MoveToNextAddressOrError();
    }
}

// A plain connection is finished at this point and uses socket_ as its stream. For an encrypted
// one the socket moves into tls_, and the connect stays pending until the handshake completes.
void VessikConnection::Ssl() {
    if (!encrypted_) {
        Finish();
        return;
    }
    tlsContext_ = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
    SSL_CTX* ctx = tlsContext_->native_handle();
    // TLS 1.0 and 1.1 are deprecated; 1.2 and 1.3 are offered.
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    if (options_.trustRootFile)
        tlsContext_->load_verify_file(*options_.trustRootFile);
    else
        tlsContext_->set_default_verify_paths();
    // Without peer verification an OpenSSL client carries on with the handshake even when the
    // verify callback refuses the certificate.
    tlsContext_->set_verify_mode(asio::ssl::verify_peer);
    // This replaces OpenSSL's own chain verification, so the callback has to call X509_verify_cert
    // itself. It receives a raw pointer to the connection, which the shared pointer in the
    // handshake handler keeps alive.
    SSL_CTX_set_cert_verify_callback(ctx, &VessikConnection::VerifyTrampoline, this);

    // The context must be fully set up before this line, because the SSL object copies its
    // settings from the context when it is created.
    tls_ = std::make_unique<TlsStream>(std::move(*socket_), *tlsContext_);
    SSL* ssl = tls_->native_handle();
    asio::error_code ec;
    // Parsing tells a literal address from a name. A name is sent to the server as SNI and checked
    // against the certificate's host names; a literal address is not allowed in SNI and is checked
    // against the certificate's IP entries.
    const auto ip = asio::ip::make_address(host_, ec);
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    if (ec) {
        SSL_set_tlsext_host_name(ssl, host_.c_str());
        X509_VERIFY_PARAM_set1_host(param, host_.c_str(), host_.size());
    } else {
        X509_VERIFY_PARAM_set1_ip_asc(param, ip.to_string().c_str());
    }
    state_ = State::SSL;
    const int attempt = attempt_;
    trace.Write("handshake with address " + std::to_string(addressIndex_));
    ArmTimeout(options_.limits.sslMs, TimerTarget::Stream);
    tls_->async_handshake(asio::ssl::stream_base::client,
                          [self = shared_from_this(), attempt](const std::error_code& result) {
                              self->AuthenticateAsClientFinished(result, attempt);
                          });
}

void VessikConnection::AuthenticateAsClientFinished(const std::error_code& ec, int attempt) {
    std::lock_guard lock(locker_);
    if (attempt != attempt_ || state_ != State::SSL || disposed_) return;
    DisarmTimeout();
    if (ec) {
        trace.Write("handshake failed: " + ec.message());
        if (ec != asio::error::operation_aborted || failure_.problem != ConnectProblem::TimedOut)
            Record(ConnectProblem::Other, "the TLS handshake failed: " + ec.message());
        return MoveToNextAddressOrError();
    }
    Finish();
}

// OpenSSL takes a plain C callback, so the object travels in arg. 1 accepts the certificate and 0
// refuses it.
int VessikConnection::VerifyTrampoline(X509_STORE_CTX* storeContext, void* arg) {
    return static_cast<VessikConnection*>(arg)->CertificateValidationCallback(storeContext) ? 1 : 0;
}

// When pins are set, a chain that passes standard verification is still refused unless a pinned
// key is found. The key is looked for in the server's own certificate, then in the chain that
// verified, then among the certificates the server sent.
bool VessikConnection::CertificateValidationCallback(X509_STORE_CTX* storeContext) {
    std::lock_guard lock(locker_);
    // Standard verification first: trust roots, validity period, host name.
    const bool verified = X509_verify_cert(storeContext) == 1;
    if (!certificatePins_) return verified;
    X509* leaf = X509_STORE_CTX_get0_cert(storeContext);
    if (leaf && CheckPins(KeyDigest(leaf))) {
        // The pinned key is the server's identity, whatever standard verification said.
        X509_STORE_CTX_set_error(storeContext, X509_V_OK);
        return true;
    }
    // Servers do not send their root, so a pinned root is found only in the chain that verified.
    if (verified) {
        // The validated chain runs up to the trust anchor taken from the local store. It is
        // borrowed from the store context and must not be freed.
        STACK_OF(X509)* validated = X509_STORE_CTX_get0_chain(storeContext);
        for (int i = 0; validated && i < sk_X509_num(validated); ++i)
            if (CheckPins(KeyDigest(sk_X509_value(validated, i)))) return true;
    }
    // A key pinned further up the chain vouches for the chain, not for a wrong host or an expired
    // certificate: the chain must verify with that certificate as its anchor.
    STACK_OF(X509)* chain = X509_STORE_CTX_get0_untrusted(storeContext);
    for (int i = 0; chain && i < sk_X509_num(chain); ++i) {
        X509* certificate = sk_X509_value(chain, i);
        // The leaf was already compared above, and the sent list may contain it again as the same
        // object.
        if (certificate == leaf || !CheckPins(KeyDigest(certificate))) continue;
        if (VerifiesWithAnchor(storeContext, certificate)) {
            // The first verification may have left its error in the store context;
            // SSL_get_verify_result would go on reporting it after the certificate was accepted.
            X509_STORE_CTX_set_error(storeContext, X509_V_OK);
            return true;
        }
    }
    return false;
}

// Verifies the server's certificate again, with a temporary store that trusts only the anchor.
// Example: the leaf is signed by a pinned intermediate whose root is unknown here. The first
// verification fails for want of the root; this one may stop at the intermediate and succeeds if
// the host and dates are right too.
bool VessikConnection::VerifiesWithAnchor(X509_STORE_CTX* storeContext, X509* anchor) {
    X509_STORE* store = X509_STORE_new();
    X509_STORE_CTX* context = X509_STORE_CTX_new();
    bool ok = false;
    if (store && context && X509_STORE_add_cert(store, anchor) == 1 &&
        X509_STORE_CTX_init(context, store, X509_STORE_CTX_get0_cert(storeContext),
                            X509_STORE_CTX_get0_untrusted(storeContext)) == 1) {
        X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(context);
        // Carries over the expected host name or address, so a certificate for another host fails
        // here as well.
        X509_VERIFY_PARAM_set1(param, X509_STORE_CTX_get0_param(storeContext));
        // Lets the chain end at a certificate that is not self-signed; without it a pinned
        // intermediate would not be accepted as an anchor.
        X509_VERIFY_PARAM_set_flags(param, X509_V_FLAG_PARTIAL_CHAIN);
        ok = X509_verify_cert(context) == 1;
    }
    // Both free functions accept null, so this one exit also covers a failed allocation. The
    // anchor stays with its owner, as the store held its own reference.
    X509_STORE_CTX_free(context);
    X509_STORE_free(store);
    return ok;
}

bool VessikConnection::CheckPins(const Bytes& keyDigest) const {
    if (!certificatePins_) return false;
    for (const auto& pin : *certificatePins_)
        if (ArrayEquals(pin, keyDigest)) return true;
    return false;
}

bool VessikConnection::ArrayEquals(const Bytes& a, const Bytes& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

// Drops the socket, stream and context of the current attempt, so that RealConnect can start
// afresh. Close errors are ignored because nothing uses the socket afterwards.
void VessikConnection::CloseAttempt() {
    std::error_code ignored;
    if (tls_) {
        tls_->lowest_layer().close(ignored);
        // A read or write still pending on the stream completes, aborted, after the close; its
        // operation works on the stream's state, so the stream is freed only after that.
        asio::post(io_, [stream = std::shared_ptr<TlsStream>(std::move(tls_))] {});
    }
    if (socket_) {
        socket_->close(ignored);
        socket_.reset();
    }
    // The SSL object holds its own reference to the OpenSSL context, so a stream still waiting in
    // the posted job is not harmed.
    tlsContext_.reset();
}

void VessikConnection::MoveToNextAddressOrError() {
    // The failed address's socket and stream are closed at once.
    CloseAttempt();
    // With two addresses, a failure at index 0 moves to 1 and connects again; a failure at 1 moves
    // to 2, which is not below the size, and the connect ends. The exception is general; the last
    // address's reason is in failure().
    ++addressIndex_;
    if (addressIndex_ < static_cast<int>(addresses_.size())) return RealConnect();
    ErrorOut(std::make_exception_ptr(Engine::IOException("unable to connect to any address")));
}

// The stream is marked open before the result completes, so whoever the completion wakes can start
// reading or sending at once.
void VessikConnection::Finish() {
    streamOpen_ = true;
    state_ = State::CONNECTED;
    trace.Write("connected");
    asyncResult_->Complete();
}

// Callers record the reason first, so failure() is already filled in when the completion is seen.
// The ERROR state also makes a late lookup answer drop out.
void VessikConnection::ErrorOut(std::exception_ptr e) {
    state_ = State::ERROR;
    trace.Write("connect failed");
    asyncResult_->Complete(std::move(e));
}

void VessikConnection::EndConnect(const std::shared_ptr<VessikAsyncResult>& ar) {
    {
        // The lock covers only the identity check. Held during the wait below, it would block the
        // very completions that finish the connect.
        std::lock_guard lock(locker_);
        if (!ar || ar != asyncResult_) throw Engine::ArgumentException("foreign async result");
    }
    // The connect completes on the I/O thread: waiting for it there would never end.
    if (!ar->IsCompleted() && io_.get_executor().running_in_this_thread())
        throw Engine::InvalidOperationException("the connect has not completed and cannot be awaited on the I/O thread");
    ar->AsyncWaitHandle().Wait();
    ar->AsyncWaitHandle().Close();
    if (auto failure = ar->AsyncException()) std::rethrow_exception(failure);
}

// The two streams have different types, so f is a generic callable compiled for both. tls_ is
// tested first because socket_ is only a moved-from shell once TLS has taken it over. The caller
// holds the lock and has checked streamOpen_.
template <class F>
void VessikConnection::WithStream(F&& f) {
    if (tls_)
        f(*tls_);
    else
        f(*socket_);
}

// Reads straight into the caller's buffer, which must stay alive until the result completes;
// offset and count are not checked. The result may be shorter than asked: with a count of 4096 and
// 10 bytes arrived, it is 10.
std::shared_ptr<VessikAsyncResult> VessikConnection::BeginRead(std::uint8_t* buffer, int offset, int count,
                                                               Callback callback, std::any state) {
    std::lock_guard lock(locker_);
    if (!streamOpen_) throw Engine::InvalidOperationException("the connection has no open stream");
    auto result = std::make_shared<VessikAsyncResult>(std::move(callback), std::move(state), Poster());
    asio::post(io_, [self = shared_from_this(), result, target = buffer + offset, count] {
        std::lock_guard inner(self->locker_);
        // Dispose can shut the stream between the call and this job. The result is failed here so
        // that its waiter is released.
        if (!self->streamOpen_)
            return result->Complete(std::make_exception_ptr(Engine::IOException("the stream is closed")));
        self->WithStream([&](auto& stream) {
            stream.async_read_some(asio::buffer(target, static_cast<std::size_t>(count)),
                                   [result](const std::error_code& ec, std::size_t n) {
                                       // The end of the stream is reported as 0 bytes, not as a
                                       // failure. A truncated TLS stream, where the peer closed
                                       // without the closing alert, counts as an end too.
                                       if (ec == asio::error::eof || ec == asio::ssl::error::stream_truncated)
                                           result->Complete(std::any(0));
                                       else if (ec)
                                           result->Complete(Failure(ec));
                                       else
                                           result->Complete(std::any(static_cast<int>(n)));
                                   });
        });
    });
    return result;
}

// Blocks until the read completes. The completion needs the I/O thread, so call this from the
// read's callback or from another thread.
int VessikConnection::EndRead(const std::shared_ptr<VessikAsyncResult>& ar) {
    ar->AsyncWaitHandle().Wait();
    if (auto failure = ar->AsyncException()) std::rethrow_exception(failure);
    return std::any_cast<int>(ar->Result());
}

// Unlike a read, this completes only when all count bytes are written or an error occurs, and the
// buffer must live until then. It bypasses the queue used by Send, and asio forbids overlapping
// writes on one stream, so let it finish before starting another write of either kind.
std::shared_ptr<VessikAsyncResult> VessikConnection::BeginWrite(const std::uint8_t* buffer, int offset, int count,
                                                                Callback callback, std::any state) {
    std::lock_guard lock(locker_);
    if (!streamOpen_) throw Engine::InvalidOperationException("the connection has no open stream");
    auto result = std::make_shared<VessikAsyncResult>(std::move(callback), std::move(state), Poster());
    asio::post(io_, [self = shared_from_this(), result, source = buffer + offset, count] {
        std::lock_guard inner(self->locker_);
        if (!self->streamOpen_)
            return result->Complete(std::make_exception_ptr(Engine::IOException("the stream is closed")));
        self->WithStream([&](auto& stream) {
            asio::async_write(stream, asio::buffer(source, static_cast<std::size_t>(count)),
                              [result](const std::error_code& ec, std::size_t) {
                                  if (ec)
                                      result->Complete(Failure(ec));
                                  else
                                      result->Complete();
                              });
        });
    });
    return result;
}

void VessikConnection::EndWrite(const std::shared_ptr<VessikAsyncResult>& ar) {
    ar->AsyncWaitHandle().Wait();
    if (auto failure = ar->AsyncException()) std::rethrow_exception(failure);
}

// Takes over the data and returns without waiting; a later write error is not reported to the
// caller. Data goes out in the order of the calls.
void VessikConnection::Send(Bytes data) {
    std::lock_guard lock(locker_);
    if (!streamOpen_) throw Engine::InvalidOperationException("the connection has no open stream");
    writeQueue_.push_back(std::move(data));
    asio::post(io_, [self = shared_from_this()] {
        std::lock_guard inner(self->locker_);
        self->MaybeSendWriteQueue();
    });
}

// Keeps one queued write running at a time and merges what gathers meanwhile. Example: 10 bytes
// start a write; 20 and 30 more arrive before it ends; the next write carries all 50, and
// writesStarted_ is 2, not 3. The caller holds the lock.
void VessikConnection::MaybeSendWriteQueue() {
    if (writeInProgress_ || writeQueue_.empty() || !streamOpen_) return;
    auto data = std::make_shared<Bytes>();
    if (writeQueue_.size() == 1) {
        *data = std::move(writeQueue_.front());
    } else {
        std::size_t total = 0;
        for (const auto& queued : writeQueue_) total += queued.size();
        data->reserve(total);
        for (const auto& queued : writeQueue_) data->insert(data->end(), queued.begin(), queued.end());
    }
    writeQueue_.clear();
    writeInProgress_ = true;
    ++writesStarted_;
    WithStream([&](auto& stream) {
        // asio's buffer only refers to the bytes, so the handler holds data until the write is
        // over.
        asio::async_write(stream, asio::buffer(*data),
                          [self = shared_from_this(), data](const std::error_code& ec, std::size_t) {
                              self->OnSendFinished(ec);
                          });
    });
}

void VessikConnection::OnSendFinished(const std::error_code& ec) {
    std::lock_guard lock(locker_);
    writeInProgress_ = false;
    // A failed write is swallowed: the reader notices the broken stream. What is queued stays.
    if (ec) return;
    // Data sent during the write found writeInProgress_ set and was only queued; without this call
    // it would wait for the next Send.
    MaybeSendWriteQueue();
}

// One timer serves whichever connect step is running. Cancelling cannot recall a handler that is
// already queued, so each handler carries a generation: the lookup's timer is 1, disarming makes
// it 2, the TCP timer is 3, and a late handler with 1 no longer matches.
void VessikConnection::ArmTimeout(int ms, TimerTarget timerState) {
    if (timer_) timer_->cancel();
    const int generation = ++timerGeneration_;
    timer_ = std::make_unique<asio::steady_timer>(io_, std::chrono::milliseconds(ms));
    timer_->async_wait([self = shared_from_this(), generation, timerState](const std::error_code& ec) {
        if (!ec) self->TimeoutCallback(generation, timerState);
    });
}

void VessikConnection::DisarmTimeout() {
    ++timerGeneration_;
    if (timer_) {
        timer_->cancel();
        timer_.reset();
    }
}

// For TCP and TLS this only records the reason and closes the socket; the aborted operation's own
// completion then moves on. Moving on here as well would skip an address. A lookup has nothing to
// close, so it is ended directly.
void VessikConnection::TimeoutCallback(int generation, TimerTarget timerState) {
    std::lock_guard lock(locker_);
    // A timer re-armed or disarmed since, or whose step has moved on, changes nothing.
    if (generation != timerGeneration_ || disposed_) return;
    std::error_code ignored;
    if (timerState == TimerTarget::Socket && state_ == State::TCP) {
        trace.Write("TCP timeout");
        Record(ConnectProblem::TimedOut, "no answer to the TCP connect in " + Seconds(options_.limits.tcpMs));
        if (socket_) socket_->close(ignored); // the pending connect fails: next address
    } else if (timerState == TimerTarget::Stream && state_ == State::SSL) {
        trace.Write("TLS timeout");
        Record(ConnectProblem::TimedOut, "no end of the TLS handshake in " + Seconds(options_.limits.sslMs));
        if (tls_) tls_->lowest_layer().close(ignored); // the pending handshake fails: next address
    } else if (state_ == State::DNS) {
        Record(ConnectProblem::TimedOut, "no answer to the name lookup in " + Seconds(options_.limits.dnsMs));
        ErrorOut(std::make_exception_ptr(Engine::TimeoutException("DNS timeout")));
    }
}

// Flags change at once under the lock, while sockets and timer are released on the I/O thread that
// uses them. state_ keeps its value, so StartLookup and the connect and handshake completions test
// disposed_ too.
void VessikConnection::Dispose() {
    std::lock_guard lock(locker_);
    if (disposed_) return;
    disposed_ = true;
    streamOpen_ = false;
    ++timerGeneration_;
    // A connect still running ends now, so nobody waits on it for ever.
    if (asyncResult_ && !asyncResult_->IsCompleted())
        asyncResult_->Complete(std::make_exception_ptr(Engine::IOException("the connection was disposed")));
    // The job holds the connection, so the object outlives the release of its last outside
    // reference until the socket is closed.
    asio::post(io_, [self = shared_from_this()] {
        std::lock_guard inner(self->locker_);
        if (self->timer_) self->timer_->cancel();
        self->timer_.reset();
        self->CloseAttempt();
    });
}

} // namespace VessikClient
