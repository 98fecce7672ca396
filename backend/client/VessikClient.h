#pragma once
// The game's one session with the backend: opens a connection, upgrades it with one HTTP exchange,
// then numbers, sends and resends frames, counts requests waiting for replies, limits how long a
// reply may take, reconnects with a growing pause after a break and resumes the backend session.
//
// Threads: the client owns its I/O thread, which runs every connection and timer. The main loop
// calls the Client interface; completions run on the I/O thread under the client's lock (lock
// order: client, then connection) and reach the main loop only through the received-frame queue and
// the state. A completion of a connection the client has dropped, and a superseded timer, change
// nothing. The client is never destroyed from its own I/O thread.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <asio.hpp>

#include "backend/client/Client.h"
#include "backend/client/FrameCutter.h"
#include "backend/client/TraceSource.h"
#include "backend/client/VessikConnection.h"
#include "engine/base/OrderedMap.h"

namespace VessikClient {

// The client's own time limits in milliseconds and what it passes to every connection.
struct ClientOptions {
    int handshakeMs = 10000;
    int replyMs = 30000;
    int retrySleepMs = 1000;
    ConnectionOptions connection;
};

class VessikClient : public Client {
public:
    using State = Client::State;

    static constexpr int HTTP_TIMEOUT = 10000;
    static constexpr int REQUEST_TIMEOUT = 30000;
    static constexpr int MAX_RETRIES = 10;
    static constexpr int RETRY_SLEEP = 1000;
    static constexpr int DEFAULT_OUTPUT_BUFFER_SIZE = 2;

    // The deployment's pin sets, read once at first use from the text resource "settings/BackendPins":
    // a JSON object of three arrays of 64-hex-digit SHA-256 key digests. A malformed entry is an
    // ArgumentException naming the set and the entry's index. No resource means empty sets, so an
    // encrypted connection is refused until a deployment configures them.
    static const std::vector<Bytes>& PRODUCTION_PINS();
    static const std::vector<Bytes>& DEVELOPMENT_PINS();
    static const std::vector<Bytes>& CHINA_DEVELOPMENT_PINS();
    // Forgets the loaded sets; the next use reads the resource again.
    static void ReloadPins();

    static TraceSource trace;

    VessikClient(std::string host, std::uint16_t port, bool encrypted,
                 std::optional<std::vector<Bytes>> certificatePins);
    VessikClient(std::string host, std::uint16_t port, bool encrypted,
                 std::optional<std::vector<Bytes>> certificatePins, std::string path);
    VessikClient(std::string host, std::uint16_t port, bool encrypted,
                 std::optional<std::vector<Bytes>> certificatePins, std::string path, int outputBufferSize,
                 ClientOptions options = {});
    // Stops and joins the I/O thread; no callback runs after it.
    ~VessikClient() override;
    VessikClient(const VessikClient&) = delete;
    VessikClient& operator=(const VessikClient&) = delete;

    void Start() override;
    State GetState() override;
    // An oversize payload ("frame payload too long") or a code outside 0-4095 is refused before
    // anything changes: no sequence number is used, nothing is queued or counted.
    void SendRequest(std::int32_t code, std::int32_t requestNo, Bytes payload) override;
    void SendNotification(std::int32_t code, Bytes payload) override;
    std::optional<Frame> PollNextFrame() override;
    void Dispose() override;
    // Set at each failed attempt (the connection's lookup, connect or handshake, the upgrade's answer or
    // its time limit); cleared by an upgrade.
    ConnectFailure LastFailure() override;

    // Requests written minus replies received (a test seam).
    int inFlightRequests();

protected:
    // Further headers of the upgrade request, set after the session headers. Runs on the I/O thread;
    // a subclass that overrides it calls Dispose in its destructor, so it is not called mid-destruction.
    virtual Engine::OrderedMap<std::string, std::string> GetExtraHeaders();

private:
    enum class TimerPurpose { None, Handshake, Reply, RetryPause };
    using ConnectionRef = std::weak_ptr<VessikConnection>;

    void Connect();
    void RetryConnection();
    void ConnectFinished(const ConnectionRef& ref, const std::shared_ptr<VessikAsyncResult>& ar);
    void UpgradeWritten(const ConnectionRef& ref, const std::shared_ptr<VessikAsyncResult>& ar);
    void ReadResponse();
    void ResponseRead(const ConnectionRef& ref, const std::shared_ptr<VessikAsyncResult>& ar);
    void Upgraded(std::size_t responseLength, const std::string& sessionId);
    void ReadFrames();
    void FramesRead(const ConnectionRef& ref, const std::shared_ptr<VessikAsyncResult>& ar);
    void FrameReceived(Frame frame);
    bool IsCurrent(const ConnectionRef& ref) const;
    void WriteFrame(Frame frame);
    void RetryOrFail();
    // The current connection's reason, else the failure's own text.
    void RecordAttemptFailure(const std::exception_ptr& failure);
    void NotUpgraded(std::string detail);
    void Fail();
    void Reset();
    void ArmTimer(int ms, TimerPurpose purpose);
    void DisarmTimer();
    void TimeoutCallback(int generation);

    mutable std::recursive_mutex locker_;
    std::string host_;
    std::uint16_t port_;
    bool encrypted_;
    std::optional<std::vector<Bytes>> certificatePins_;
    std::string path_;
    int outputBufferSize_;
    ClientOptions options_;

    // The I/O thread and everything bound to its context; declared before what lives on it.
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;

    FrameCutter inputBuffer_;
    std::shared_ptr<VessikConnection> connection_;
    std::optional<std::string> session_;
    std::int32_t lastSeqReceived_ = 0;
    int retry_ = 0;
    State state_ = State::IDLE;
    ConnectFailure lastFailure_;
    // The current attempt's upgrade was answered with something else (its time limit then says no more).
    bool answeredOtherwise_ = false;
    // Frames written on a connection, kept for resending: the last outputBufferSize of them, minus
    // requests answered since.
    std::deque<Frame> outputQueue_;
    // Frames given while not connected; all of them go out, in order, at the next upgrade.
    std::deque<Frame> waiting_;
    std::deque<Frame> inputQueue_;
    std::int32_t sequenceNoGen_ = 0;
    // Touched on the I/O thread only; arming and disarming from other threads goes by generation.
    std::unique_ptr<asio::steady_timer> timer_;
    int timerGeneration_ = 0;
    TimerPurpose timerPurpose_ = TimerPurpose::None;
    int inFlightRequests_ = 0;

    std::thread thread_;
};

} // namespace VessikClient
