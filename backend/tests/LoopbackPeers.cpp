/*
 * Supplies the local peers that network tests connect to: a background asio thread, freshly made
 * keys and certificates, and plain TCP and TLS listeners. TlsServer sits on PlainListener and
 * wraps each accepted socket in a TLS stream. Handlers share ownership of a State object, so it
 * outlives the listener while callbacks are pending. Setup and teardown that touch live state go
 * through RunOn, which puts them in line with the handlers on the io thread.
 */
#include "backend/tests/LoopbackPeers.h"

#include <future>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace VessikClient::Testing {

// The work guard keeps run() from returning while no handler is pending. The thread uses io_ at
// once, so io_ and the guard must be constructed before it.
IoThread::IoThread() : work_(asio::make_work_guard(io_)), thread_([this] { io_.run(); }) {}

IoThread::~IoThread() { Stop(); }

// Handlers still queued are dropped, not run. The joinable check lets the destructor follow an
// explicit Stop. Call it from another thread, since a thread cannot join itself.
void IoThread::Stop() {
    work_.reset();
    io_.stop();
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<EVP_PKEY> MakeKey() {
    return std::shared_ptr<EVP_PKEY>(EVP_EC_gen("P-256"), EVP_PKEY_free);
}

namespace {
void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    // X509_add_ext stores its own copy at the end of the list, so the extension made here still
    // has to be freed.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}
} // namespace

// Without an issuer the certificate signs itself. The order matters: the key and names go in
// before the extensions that draw on them, and the signature comes last.
Identity MakeIdentity(const CertificateOptions& options, const Identity* issuer) {
    static std::atomic<long> serial{1};
    Identity identity{MakeKey(), std::shared_ptr<X509>(X509_new(), X509_free)};
    X509* certificate = identity.certificate.get();
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
    // Both limits are offsets in seconds from now, so a negative notAfter gives a certificate that
    // has already expired.
    X509_gmtime_adj(X509_getm_notBefore(certificate), options.notBefore);
    X509_gmtime_adj(X509_getm_notAfter(certificate), options.notAfter);
    X509_set_pubkey(certificate, identity.key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(options.commonName.c_str()), -1, -1, 0);
    X509* issuerCertificate = issuer ? issuer->certificate.get() : certificate;
    // For a self-signed certificate this copies its own subject, which must therefore be filled in
    // by now.
    X509_set_issuer_name(certificate, X509_get_subject_name(issuerCertificate));
    if (options.isAuthority) {
        AddExtension(certificate, issuerCertificate, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate, issuerCertificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(certificate, issuerCertificate, NID_basic_constraints, "CA:FALSE");
    }
    // "hash" is computed from the certificate's public key, so X509_set_pubkey has to come first.
    AddExtension(certificate, issuerCertificate, NID_subject_key_identifier, "hash");
    std::string names;
    for (const auto& dns : options.dnsNames) names += (names.empty() ? "" : ",") + std::string("DNS:") + dns;
    for (const auto& ip : options.ipAddresses) names += (names.empty() ? "" : ",") + std::string("IP:") + ip;
    if (!names.empty()) AddExtension(certificate, issuerCertificate, NID_subject_alt_name, names);
    // The signature covers every field set above; a later change would invalidate it.
    X509_sign(certificate, issuer ? issuer->key.get() : identity.key.get(), EVP_sha256());
    return identity;
}

// SHA-256 over the contents of the public key bit string alone, without the algorithm identifier.
// A digest of the whole SubjectPublicKeyInfo would not match it.
Bytes KeyPin(X509* certificate) {
    const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(certificate);
    Bytes digest(32);
    unsigned int length = 0;
    EVP_Digest(key->data, static_cast<std::size_t>(key->length), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

// The empty deleter leaves ownership with the caller; the carrier only borrows the key while it is
// encoded.
Bytes KeyPin(EVP_PKEY* key) {
    // The same raw key bytes a certificate would carry.
    Identity carrier{std::shared_ptr<EVP_PKEY>(key, [](EVP_PKEY*) {}), std::shared_ptr<X509>(X509_new(), X509_free)};
    X509_set_pubkey(carrier.certificate.get(), key);
    return KeyPin(carrier.certificate.get());
}

std::string ToPem(X509* certificate) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    // The data pointer belongs to the BIO, so the text is copied before the BIO is freed.
    std::string pem(data, static_cast<std::size_t>(length));
    BIO_free(bio);
    return pem;
}

std::string ToPem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    // With no cipher or passphrase given, the key is written unencrypted.
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<std::size_t>(length));
    BIO_free(bio);
    return pem;
}

// Blocks until fn has run on the io thread, which is what makes the reference captures valid.
// Calling it from the only thread running io would deadlock. On a stopped context a posted handler
// would not run, so fn is called directly.
void RunOn(asio::io_context& io, const std::function<void()>& fn) {
    if (io.stopped()) return fn();
    std::promise<void> done;
    asio::post(io, [&] {
        fn();
        done.set_value();
    });
    done.get_future().wait();
}

PlainListener::PlainListener(asio::io_context& io, const std::string& address, unsigned short port, int backlog,
                             OnAccept onAccept)
    : io_(io), state_(std::make_shared<State>(io)) {
    state_->onAccept = std::move(onAccept);
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(address), port);
    auto& acceptor = state_->acceptor;
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(backlog);
    // Port 0 lets the system choose, so the real port is read back after binding.
    port_ = acceptor.local_endpoint().port();
    // With a backlog of 0 the socket listens but nothing is ever accepted from it.
    if (backlog > 0) RunOn(io_, [state = state_] { Accept(state); });
}

PlainListener::~PlainListener() {
    RunOn(io_, [state = state_] {
        // An accept may already have completed with its handler still queued; the cleared callback
        // makes that handler return without using the socket.
        state->onAccept = nullptr;
        std::error_code ignored;
        state->acceptor.close(ignored);
    });
}

// Keeps one accept outstanding by starting the next after each connection. An error, including the
// one caused by closing, ends the chain.
void PlainListener::Accept(const std::shared_ptr<State>& state) {
    state->acceptor.async_accept([state](const std::error_code& ec, asio::ip::tcp::socket socket) {
        if (ec || !state->onAccept) return;
        state->onAccept(std::make_shared<asio::ip::tcp::socket>(std::move(socket)));
        Accept(state);
    });
}

// The context is fully configured before the listener is created, because connections can arrive
// as soon as it exists. io is captured by reference and must outlive the server.
TlsServer::TlsServer(asio::io_context& io, const std::string& address, unsigned short port, TlsServerOptions options)
    : io_(io), state_(std::make_shared<State>(std::move(options))) {
    SSL_CTX* ctx = state_->context.native_handle();
    const auto& o = state_->options;
    if (o.securityLevelZero) {
        SSL_CTX_set_security_level(ctx, 0);
        SSL_CTX_set_cipher_list(ctx, "DEFAULT@SECLEVEL=0");
    }
    if (o.minVersion) SSL_CTX_set_min_proto_version(ctx, o.minVersion);
    if (o.maxVersion) SSL_CTX_set_max_proto_version(ctx, o.maxVersion);
    SSL_CTX_use_certificate(ctx, o.leaf.certificate.get());
    SSL_CTX_use_PrivateKey(ctx, o.leaf.key.get());
    // add1 takes its own reference, so the options keep theirs.
    for (const auto& certificate : o.chain) SSL_CTX_add1_chain_cert(ctx, certificate.get());
    listener_ = std::make_unique<PlainListener>(io, address, port, 16, [state = state_, &io](std::shared_ptr<asio::ip::tcp::socket> socket) {
        auto stream = std::make_shared<Stream>(std::move(*socket), state->context);
        // Holding the stream here keeps the connection open after its handshake, until the server
        // is destroyed.
        state->streams.push_back(stream);
        auto handshake = [state, stream] {
            stream->async_handshake(asio::ssl::stream_base::server, [state, stream](const std::error_code& ec) {
                if (!ec) ++state->handshakes;
            });
        };
        if (state->options.handshakeDelayMs == 0) return handshake();
        auto timer = std::make_shared<asio::steady_timer>(io, std::chrono::milliseconds(state->options.handshakeDelayMs));
        // The handler owns its timer. Otherwise the timer would be destroyed on return, cancelling
        // the wait and starting the handshake early, since the error is ignored.
        timer->async_wait([timer, handshake](const std::error_code&) { handshake(); });
    });
}

TlsServer::~TlsServer() {
    // Accepting stops first, so no stream can be added after the list is closed and cleared.
    listener_.reset();
    RunOn(io_, [state = state_] {
        std::error_code ignored;
        for (const auto& stream : state->streams) stream->lowest_layer().close(ignored);
        state->streams.clear();
    });
}

// Polls about once a millisecond on the calling thread. The condition is tested before the
// deadline, so one that already holds succeeds even with a limit of 0.
bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace VessikClient::Testing
