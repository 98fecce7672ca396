#pragma once
// Test peers on loopback for the backend connection: an I/O thread, plain and TLS listeners, and
// certificates made at test time.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "backend/client/Frame.h"

namespace VessikClient::Testing {

// An io_context run by its own thread until destroyed.
class IoThread {
public:
    IoThread();
    ~IoThread();
    asio::io_context& io() { return io_; }
    // Stops the thread; the io_context and what lives on it stay until destroyed.
    void Stop();

private:
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::thread thread_;
};

// A key pair and a certificate.
struct Identity {
    std::shared_ptr<EVP_PKEY> key;
    std::shared_ptr<X509> certificate;
};

struct CertificateOptions {
    std::string commonName = {};
    std::vector<std::string> dnsNames = {};
    std::vector<std::string> ipAddresses = {};
    bool isAuthority = false;
    // Validity relative to now, in seconds.
    long notBefore = -3600;
    long notAfter = 3600 * 24;
};

// Makes a certificate for a new key, signed by issuer (self-signed without one).
Identity MakeIdentity(const CertificateOptions& options, const Identity* issuer = nullptr);
std::shared_ptr<EVP_PKEY> MakeKey();
// The SHA-256 of the certificate's raw public-key bytes.
Bytes KeyPin(X509* certificate);
Bytes KeyPin(EVP_PKEY* key);
std::string ToPem(X509* certificate);
std::string ToPem(EVP_PKEY* key);

// Runs fn on the io_context's thread and waits for it; runs it here when the context is stopped.
void RunOn(asio::io_context& io, const std::function<void()>& fn);

// Accepts connections on address:port (0 = any free port) and hands each socket to onAccept, on the
// I/O thread. A backlog of 0 accepts nothing: connections stay in the accept queue. Once destroyed it
// calls nothing more.
class PlainListener {
public:
    using OnAccept = std::function<void(std::shared_ptr<asio::ip::tcp::socket>)>;
    PlainListener(asio::io_context& io, const std::string& address, unsigned short port, int backlog, OnAccept onAccept);
    ~PlainListener();
    unsigned short port() const { return port_; }

private:
    struct State {
        explicit State(asio::io_context& io) : acceptor(io) {}
        asio::ip::tcp::acceptor acceptor;
        OnAccept onAccept;
    };
    static void Accept(const std::shared_ptr<State>& state);
    asio::io_context& io_;
    std::shared_ptr<State> state_;
    unsigned short port_ = 0;
};

struct TlsServerOptions {
    Identity leaf;
    std::vector<std::shared_ptr<X509>> chain; // sent after the leaf
    int minVersion = 0;                       // TLS1_2_VERSION etc.; 0 = library default
    int maxVersion = 0;
    bool securityLevelZero = false;
    int handshakeDelayMs = 0;
};

// A TLS server that completes handshakes and counts them; the sockets stay open until destroyed.
class TlsServer {
public:
    TlsServer(asio::io_context& io, const std::string& address, unsigned short port, TlsServerOptions options);
    ~TlsServer();
    unsigned short port() const { return listener_->port(); }
    int handshakes() const { return state_->handshakes; }

private:
    using Stream = asio::ssl::stream<asio::ip::tcp::socket>;
    struct State {
        explicit State(TlsServerOptions options)
            : options(std::move(options)), context(asio::ssl::context::tls_server) {}
        TlsServerOptions options;
        asio::ssl::context context;
        std::atomic<int> handshakes{0};
        std::vector<std::shared_ptr<Stream>> streams; // touched on the I/O thread only
    };
    asio::io_context& io_;
    std::shared_ptr<State> state_;
    std::unique_ptr<PlainListener> listener_;
};

// Waits on the wall clock until done holds or the time runs out; whether it held.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000);

} // namespace VessikClient::Testing
