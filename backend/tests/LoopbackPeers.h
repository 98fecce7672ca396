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

// Accepts connections on address:port (0 = any free port) and hands each socket to onAccept.
class PlainListener {
public:
    PlainListener(asio::io_context& io, const std::string& address, unsigned short port, int backlog,
                  std::function<void(std::shared_ptr<asio::ip::tcp::socket>)> onAccept);
    unsigned short port() const { return acceptor_.local_endpoint().port(); }
    // Accepts nothing: connections stay in the accept queue.
    void StopAccepting() { accepting_ = false; }

private:
    void Accept();
    asio::ip::tcp::acceptor acceptor_;
    std::function<void(std::shared_ptr<asio::ip::tcp::socket>)> onAccept_;
    bool accepting_ = true;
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
    unsigned short port() const { return listener_->port(); }
    int handshakes() const { return handshakes_; }

private:
    asio::io_context& io_;
    TlsServerOptions options_;
    asio::ssl::context context_;
    std::unique_ptr<PlainListener> listener_;
    std::atomic<int> handshakes_{0};
    std::mutex mutex_;
    std::vector<std::shared_ptr<void>> keep_;
};

// Waits on the wall clock until done holds or the time runs out; whether it held.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000);

} // namespace VessikClient::Testing
