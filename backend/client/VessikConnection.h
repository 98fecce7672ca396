#pragma once
// One byte stream to the backend: the host name is resolved, the addresses are tried one after the
// other over TCP, the stream is optionally wrapped in TLS whose server key must match a pinned
// digest, then reads and queued writes run on it. Every step has its own time limit.
//
// Threads: every socket, stream and timer operation runs on the owner's I/O thread (the thread that
// runs the io_context). Calls from other threads change fields under the lock and post the socket
// work. The connect result's callback is posted, so it never runs inside the connection's lock.
#include <any>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "backend/client/Client.h"
#include "backend/client/Frame.h"
#include "backend/client/TraceSource.h"
#include "backend/client/VessikAsyncResult.h"

namespace VessikClient {

// The time limits of the connection's steps, in milliseconds.
struct ConnectionLimits {
    int dnsMs = 10000;
    int tcpMs = 20000;
    int sslMs = 20000;
};

// Looks up a host and reports its addresses (or a failure) later, on any thread.
using AddressResolver = std::function<void(
    const std::string& host,
    std::function<void(std::exception_ptr failure, std::vector<asio::ip::address> addresses)> done)>;

struct ConnectionOptions {
    ConnectionLimits limits;
    // None: the system's resolver.
    AddressResolver resolver;
    // A PEM file of trust roots used in place of the system's.
    std::optional<std::string> trustRootFile;
};

class VessikConnection : public std::enable_shared_from_this<VessikConnection> {
public:
    enum class State { IDLE = 0, DNS = 1, TCP = 2, SSL = 3, CONNECTED = 4, ERROR = 5 };

    static constexpr int DNS_TIMEOUT = 10000;
    static constexpr int TCP_TIMEOUT = 20000;
    static constexpr int SSL_TIMEOUT = 20000;

    static TraceSource trace;

    using Callback = VessikAsyncResult::Callback;

    // An empty host is refused (ArgumentNullException "host"); every pin must be a 32-byte digest.
    // An absent pin set means standard certificate validation; a present but empty one refuses every
    // server.
    VessikConnection(asio::io_context& io, std::string host, std::uint16_t port, bool encrypted,
                     std::optional<std::vector<Bytes>> certificatePins, ConnectionOptions options = {});
    ~VessikConnection();
    VessikConnection(const VessikConnection&) = delete;
    VessikConnection& operator=(const VessikConnection&) = delete;

    std::shared_ptr<VessikAsyncResult> BeginConnect(Callback callback, std::any o);
    // Waits for the connect to end; raises its failure.
    void EndConnect(const std::shared_ptr<VessikAsyncResult>& ar);

    // Reads at most count bytes into buffer + offset; the buffer must outlive the read. The result
    // is the byte count, 0 at the end of the stream.
    std::shared_ptr<VessikAsyncResult> BeginRead(std::uint8_t* buffer, int offset, int count, Callback callback,
                                                 std::any state);
    int EndRead(const std::shared_ptr<VessikAsyncResult>& ar);
    // Writes count bytes of buffer + offset; the buffer must outlive the write.
    std::shared_ptr<VessikAsyncResult> BeginWrite(const std::uint8_t* buffer, int offset, int count,
                                                  Callback callback, std::any state);
    void EndWrite(const std::shared_ptr<VessikAsyncResult>& ar);

    // Queues data for writing; everything queued while a write is outstanding leaves as one write.
    // InvalidOperationException when no stream is open.
    void Send(Bytes data);

    const std::string& Host() const { return host_; }
    std::uint16_t Port() const { return port_; }
    State state() const;
    // Why the last address tried failed (the lookup, the TCP connect or the TLS handshake).
    ConnectFailure failure() const;
    int addressIndex() const;
    // How many writes Send started (a test seam).
    int writesStarted() const;

    // Closes the stream and the socket. The state is left as it was.
    void Dispose();

private:
    enum class TimerTarget { None, Socket, Stream };
    using TlsStream = asio::ssl::stream<asio::ip::tcp::socket>;

    void StartLookup();
    void GetHostAddressesFinished(std::exception_ptr failure, std::vector<asio::ip::address> addresses);
    void RealConnect();
    void ConnectFinished(const std::error_code& ec, int attempt);
    void Ssl();
    void AuthenticateAsClientFinished(const std::error_code& ec, int attempt);
    static int VerifyTrampoline(X509_STORE_CTX* storeContext, void* arg);
    bool CertificateValidationCallback(X509_STORE_CTX* storeContext);
    // Whether the chain verifies with `anchor` as its trust anchor, under the same host and time checks.
    static bool VerifiesWithAnchor(X509_STORE_CTX* storeContext, X509* anchor);
    bool CheckPins(const Bytes& keyDigest) const;
    static bool ArrayEquals(const Bytes& a, const Bytes& b);
    void MoveToNextAddressOrError();
    void Finish();
    void ErrorOut(std::exception_ptr e);
    void Record(ConnectProblem problem, std::string detail);
    void MaybeSendWriteQueue();
    void OnSendFinished(const std::error_code& ec);
    void ArmTimeout(int ms, TimerTarget timerState);
    void DisarmTimeout();
    void TimeoutCallback(int generation, TimerTarget timerState);
    void CloseAttempt();
    VessikAsyncResult::Post Poster();
    template <class F>
    void WithStream(F&& f);

    asio::io_context& io_;
    mutable std::recursive_mutex locker_;
    std::string host_;
    std::uint16_t port_;
    bool encrypted_;
    std::optional<std::vector<Bytes>> certificatePins_;
    ConnectionOptions options_;

    std::vector<asio::ip::address> addresses_;
    int addressIndex_ = 0;
    // Counts address attempts, so a completion of an abandoned attempt changes nothing.
    int attempt_ = 0;
    std::unique_ptr<asio::steady_timer> timer_;
    int timerGeneration_ = 0;
    std::shared_ptr<VessikAsyncResult> asyncResult_;
    State state_ = State::IDLE;
    ConnectFailure failure_;
    std::unique_ptr<asio::ssl::context> tlsContext_;
    std::unique_ptr<TlsStream> tls_;
    std::unique_ptr<asio::ip::tcp::socket> socket_;
    bool streamOpen_ = false;
    bool disposed_ = false;
    std::deque<Bytes> writeQueue_;
    bool writeInProgress_ = false;
    int writesStarted_ = 0;
};

} // namespace VessikClient
