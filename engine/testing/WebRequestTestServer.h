#pragma once
// Real peers for web-request tests: the loopback HTTP(S) server of tools/http on the system Python,
// self-signed certificates made with the openssl command, and a frame pump that waits for the network.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Testing {

// A fresh 2048-bit RSA key and a self-signed certificate for 127.0.0.1 in a temporary directory,
// removed on destruction. Throws std::runtime_error when the openssl command fails.
class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    const std::filesystem::path& certificate() const { return cert_; }
    const std::filesystem::path& key() const { return key_; }
    // The certificate's public key (the RSA modulus and exponent sequence, DER) as upper-case hex,
    // as the openssl command reports it.
    const std::string& publicKeyHex() const { return publicKeyHex_; }

private:
    std::filesystem::path dir_, cert_, key_;
    std::string publicKeyHex_;
};

// Starts tools/http/loopback_server.py on a free loopback port; stops it on destruction.
// Throws std::runtime_error when the server does not come up.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(const TestCertificate* tls = nullptr);
    // Also serves the folder's files under "/files/" (see the server's routes).
    explicit LoopbackHttpServer(const std::filesystem::path& folder);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (https with TLS) followed by path.
    std::string Url(std::string_view path) const;

private:
    void Start(std::vector<std::string> options);
    void Stop();

    int pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
    bool tls_ = false;
};

// The repository root: $KTVR_SOURCE_DIR, else the nearest folder at or above the current one that
// holds tools/http.
std::filesystem::path SourceDir();

// Steps frames of 1/60 s, waiting up to 10 ms for network activity before each, until done() holds;
// false once wallSeconds of real time have passed.
bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10);

} // namespace Engine::Testing
