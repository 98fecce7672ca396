/*
 * Keeps one backend session alive over a series of connections. Connecting, writing the upgrade
 * request, reading its answer and reading frames are callbacks that each begin the next step;
 * received frames queue up for PollNextFrame. Each callback takes the lock, then drops out if its
 * connection was replaced or the state has moved on. Failures and expired limits lead to
 * RetryOrFail, which pauses and connects again, or straight to Fail, which is final. Frames sent
 * while no connection is up wait, and an upgrade resends the recent ones before them.
 */
#include "backend/client/VessikClient.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "backend/client/HttpRequest.h"
#include "backend/client/HttpResponse.h"
#include "engine/app/Resources.h"
#include "engine/base/Exceptions.h"

namespace VessikClient {

TraceSource VessikClient::trace("VessikClient");

namespace {

constexpr const char* PinResource = "settings/BackendPins";

struct PinSets {
    std::vector<Bytes> production;
    std::vector<Bytes> development;
    std::vector<Bytes> chinaDevelopment;
};

std::mutex& PinMutex() {
    static std::mutex mutex;
    return mutex;
}

// Empty until the pins are first asked for and again after ReloadPins. Callers hold PinMutex.
std::optional<PinSets>& LoadedPins() {
    static std::optional<PinSets> pins;
    return pins;
}

// 5000 gives "5 s", 1500 gives "1500 ms".
std::string Seconds(int ms) {
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::vector<Bytes> ReadPinSet(const nlohmann::json& settings, const std::string& name) {
    const auto found = settings.find(name);
    if (found == settings.end() || !found->is_array())
        throw Engine::ArgumentException(std::string(PinResource) + ": " + name + " is not an array");
    std::vector<Bytes> pins;
    for (std::size_t i = 0; i < found->size(); ++i) {
        const auto& entry = (*found)[i];
        const std::string text = entry.is_string() ? entry.get<std::string>() : std::string();
        Bytes digest;
        // Text of another length skips the loop and a bad digit leaves it early; both leave fewer
        // than 32 bytes, which the size check below turns into the exception. The digits "af" give
        // 10 * 16 + 15 = 175.
        for (std::size_t d = 0; text.size() == 64 && d < text.size(); d += 2) {
            const int high = HexDigit(text[d]);
            const int low = HexDigit(text[d + 1]);
            if (high < 0 || low < 0) break;
            digest.push_back(static_cast<std::uint8_t>(high * 16 + low));
        }
        if (digest.size() != 32)
            throw Engine::ArgumentException(std::string(PinResource) + ": " + name + "[" + std::to_string(i) +
                                            "] is not a 64-hex-digit SHA-256 digest");
        pins.push_back(std::move(digest));
    }
    return pins;
}

// Reads the resource once and keeps the sets. A resource that is not there gives three empty sets,
// which are kept too; an exception leaves nothing kept, so the next call reads again.
const PinSets& Pins() {
    std::lock_guard lock(PinMutex());
    auto& loaded = LoadedPins();
    if (loaded) return *loaded;
    PinSets pins;
    if (const auto text = Engine::Resources::LoadText(PinResource)) {
        // With exceptions switched off, a syntax error comes back as a discarded value, tested
        // next.
        const auto settings = nlohmann::json::parse(*text, nullptr, false);
        if (settings.is_discarded() || !settings.is_object())
            throw Engine::ArgumentException(std::string(PinResource) + " is not a JSON object");
        pins.production = ReadPinSet(settings, "PRODUCTION_PINS");
        pins.development = ReadPinSet(settings, "DEVELOPMENT_PINS");
        pins.chinaDevelopment = ReadPinSet(settings, "CHINA_DEVELOPMENT_PINS");
    }
    loaded = std::move(pins);
    return *loaded;
}

} // namespace

const std::vector<Bytes>& VessikClient::PRODUCTION_PINS() {
    return Pins().production;
}
const std::vector<Bytes>& VessikClient::DEVELOPMENT_PINS() {
    return Pins().development;
}
const std::vector<Bytes>& VessikClient::CHINA_DEVELOPMENT_PINS() {
    return Pins().chinaDevelopment;
}

// Ends the life of the sets the three accessors gave out by reference, so a caller must not hold
// on to one across this call. The next access reads the resource again.
void VessikClient::ReloadPins() {
    std::lock_guard lock(PinMutex());
    LoadedPins().reset();
}

VessikClient::VessikClient(std::string host, std::uint16_t port, bool encrypted,
                           std::optional<std::vector<Bytes>> certificatePins)
    : VessikClient(std::move(host), port, encrypted, std::move(certificatePins), "/") {}

VessikClient::VessikClient(std::string host, std::uint16_t port, bool encrypted,
                           std::optional<std::vector<Bytes>> certificatePins, std::string path)
    : VessikClient(std::move(host), port, encrypted, std::move(certificatePins), std::move(path),
                   DEFAULT_OUTPUT_BUFFER_SIZE) {}

VessikClient::VessikClient(std::string host, std::uint16_t port, bool encrypted,
                           std::optional<std::vector<Bytes>> certificatePins, std::string path,
                           int outputBufferSize, ClientOptions options)
    : host_(std::move(host)), port_(port), encrypted_(encrypted),
      certificatePins_(std::move(certificatePins)), path_(std::move(path)),
      outputBufferSize_(outputBufferSize), options_(std::move(options)), work_(asio::make_work_guard(io_)) {
    // Checked before the thread starts: an exception with the thread running would destroy a
    // joinable std::thread, which terminates the process.
    if (outputBufferSize_ < 0) throw Engine::ArgumentOutOfRangeException("outputBufferSize");
    // The work guard keeps run() from returning while no operation is pending, such as before
    // Start.
    thread_ = std::thread([this] { io_.run(); });
}

// The handlers use this object, so the I/O thread is stopped and joined before the members go.
VessikClient::~VessikClient() {
    Dispose();
    work_.reset();
    io_.stop();
    if (thread_.joinable()) thread_.join();
}

Engine::OrderedMap<std::string, std::string> VessikClient::GetExtraHeaders() {
    return {};
}

void VessikClient::Start() {
    std::lock_guard lock(locker_);
    if (state_ != State::IDLE) throw Engine::ArgumentException("client already started");
    // Called before the state changes, so that an exception leaves the client IDLE and Start can
    // be called again. A quick completion cannot overtake the change, as ConnectFinished has to
    // wait for the lock.
    Connect();
    state_ = State::CONNECTING;
}

VessikClient::State VessikClient::GetState() {
    std::lock_guard lock(locker_);
    return state_;
}

int VessikClient::inFlightRequests() {
    std::lock_guard lock(locker_);
    return inFlightRequests_;
}

void VessikClient::SendRequest(std::int32_t code, std::int32_t requestNo, Bytes payload) {
    // Checked before anything is counted, so a refused frame uses up no sequence number and the
    // caller gets the exception. Otherwise a waiting frame would only fail later, when Upgraded
    // encodes it.
    FrameCodec::CheckEncodable(code, payload.size());
    std::lock_guard lock(locker_);
    WriteFrame(Frame(code, 0, requestNo, std::move(payload)));
}

void VessikClient::SendNotification(std::int32_t code, Bytes payload) {
    SendRequest(code, 0, std::move(payload));
}

std::optional<Frame> VessikClient::PollNextFrame() {
    std::lock_guard lock(locker_);
    // Does not look at the state: frames received before a failure can still be fetched after it.
    if (inputQueue_.empty()) return std::nullopt;
    Frame frame = std::move(inputQueue_.front());
    inputQueue_.pop_front();
    return frame;
}

void VessikClient::Dispose() {
    std::lock_guard lock(locker_);
    if (state_ != State::ERROR) Fail();
}

// Numbers, counts and sends or parks one frame; the caller holds the lock.
void VessikClient::WriteFrame(Frame frame) {
    // A failed client never connects again, so a frame given now could never go out.
    if (state_ == State::ERROR) return;
    // Waiting frames are numbered here too, so the numbers follow the order of the calls and not
    // that of the connections.
    frame.sequenceNo = ++sequenceNoGen_;
    if (frame.requestNo != 0) ++inFlightRequests_;
    if (state_ != State::CONNECTED) {
        waiting_.push_back(std::move(frame));
        return;
    }
    // Encoded first, because the move into the resend window takes the payload away.
    Bytes encoded = FrameCodec::Encode(frame);
    outputQueue_.push_back(std::move(frame));
    // The oldest go first: with a size of 2, sending frames 1, 2 and 3 leaves 2 and 3 to be
    // resent. A size of 0 keeps none.
    while (static_cast<int>(outputQueue_.size()) > outputBufferSize_)
        outputQueue_.pop_front();
    connection_->Send(std::move(encoded));
    // Arming replaces the running limit, so while a request is open each further send, even a
    // notification, starts the time anew.
    if (inFlightRequests_ > 0) ArmTimer(options_.replyMs, TimerPurpose::Reply);
}

ConnectFailure VessikClient::LastFailure() {
    std::lock_guard lock(locker_);
    return lastFailure_;
}

// Prefers the connection's own diagnosis and falls back on the exception's text. It must run
// before RetryOrFail, whose Reset lets go of the connection.
void VessikClient::RecordAttemptFailure(const std::exception_ptr& failure) {
    ConnectFailure found = connection_ ? connection_->failure() : ConnectFailure{};
    if (found.problem == ConnectProblem::None) {
        found.problem = ConnectProblem::Other;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            found.detail = e.what();
        } catch (...) {
            found.detail = "an unknown failure";
        }
    }
    lastFailure_ = std::move(found);
}

void VessikClient::NotUpgraded(std::string detail) {
    // Keeps the handshake limit from replacing this more exact reason with a plain timeout.
    answeredOtherwise_ = true;
    lastFailure_ = {ConnectProblem::NotUpgraded, std::move(detail)};
}

// False for a connection that was replaced, dropped or destroyed, so its late callbacks change
// nothing.
bool VessikClient::IsCurrent(const ConnectionRef& ref) const {
    const auto connection = ref.lock();
    return connection && connection == connection_;
}

void VessikClient::Connect() {
    auto connection = std::make_shared<VessikConnection>(io_, host_, port_, encrypted_, certificatePins_,
                                                         options_.connection);
    connection_ = connection;
    answeredOtherwise_ = false;
    // Half an answer from the last attempt must not stand before the new one.
    inputBuffer_.Reset();
    trace.Write("connecting, attempt " + std::to_string(retry_ + 1));
    // The callbacks hold this weak reference, so they do not keep a dropped connection alive.
    const ConnectionRef ref = connection;
    connection->BeginConnect(
        [this, ref](const std::shared_ptr<VessikAsyncResult>& ar) { ConnectFinished(ref, ar); }, {});
}

// Runs from the timer, where no caller could take an exception, so a failure to begin counts as a
// failed attempt.
void VessikClient::RetryConnection() {
    try {
        Connect();
    } catch (...) {
        RecordAttemptFailure(std::current_exception());
        RetryOrFail();
    }
}

void VessikClient::ConnectFinished(const ConnectionRef& ref, const std::shared_ptr<VessikAsyncResult>& ar) {
    std::lock_guard lock(locker_);
    if (!IsCurrent(ref) || state_ != State::CONNECTING) return;
    try {
        connection_->EndConnect(ar);
        HttpRequest request("GET", path_);
        request.setHeader("host", host_);
        request.setHeader("connection", "upgrade");
        request.setHeader("upgrade", "vessik");
        // Set by an earlier upgrade: this attempt asks to resume that session and says how far the
        // client has received.
        if (session_) {
            request.setHeader("vessik-session", *session_);
            request.setHeader("vessik-last-seq-received", std::to_string(lastSeqReceived_));
        }
        // Set last, so an extra header with one of the names above replaces its value.
        for (const auto& [name, value] : GetExtraHeaders())
            request.setHeader(name, value);
        // The bytes live as long as the write's callback does.
        auto bytes = std::make_shared<const Bytes>(request.FormatBytes());
        connection_->BeginWrite(bytes->data(), 0, static_cast<int>(bytes->size()),
                                [this, ref, bytes](const std::shared_ptr<VessikAsyncResult>& written) {
                                    UpgradeWritten(ref, written);
                                },
                                {});
        // Armed once per attempt: the limit spans the write and the whole answer, however many
        // reads that takes.
        ArmTimer(options_.handshakeMs, TimerPurpose::Handshake);
    } catch (...) {
        RecordAttemptFailure(std::current_exception());
        RetryOrFail();
    }
}

void VessikClient::UpgradeWritten(const ConnectionRef& ref, const std::shared_ptr<VessikAsyncResult>& ar) {
    std::lock_guard lock(locker_);
    if (!IsCurrent(ref) || state_ != State::CONNECTING) return;
    try {
        connection_->EndWrite(ar);
        ReadResponse();
    } catch (...) {
        RecordAttemptFailure(std::current_exception());
        RetryOrFail();
    }
}

// Reads behind the bytes already buffered, so an answer that arrives in pieces adds up.
void VessikClient::ReadResponse() {
    const ConnectionRef ref = connection_;
    connection_->BeginRead(
        inputBuffer_.ReadTarget(), 0, static_cast<int>(inputBuffer_.ReadCapacity()),
        [this, ref](const std::shared_ptr<VessikAsyncResult>& ar) { ResponseRead(ref, ar); }, {});
}

void VessikClient::ResponseRead(const ConnectionRef& ref, const std::shared_ptr<VessikAsyncResult>& ar) {
    std::lock_guard lock(locker_);
    if (!IsCurrent(ref) || state_ != State::CONNECTING) return;
    try {
        const int n = connection_->EndRead(ar);
        if (n == 0) {
            NotUpgraded(inputBuffer_.Buffered() == 0 ? "closed the connection without answering the upgrade"
                                                     : "closed the connection in the middle of its answer");
            return RetryOrFail();
        }
        inputBuffer_.Append(static_cast<std::size_t>(n));
        // The response ends at the first blank line; what follows is already the frame stream.
        static constexpr char End[] = "\r\n\r\n";
        const auto* begin = inputBuffer_.Data();
        const auto* stop = begin + inputBuffer_.Buffered();
        // Searches from the start after each read, which finds an end mark split between two
        // reads. End + 4 leaves out the array's own NUL.
        const auto* found = std::search(begin, stop, End, End + 4);
        if (found == stop) {
            // With the buffer full, a further read would have no room to store anything.
            if (inputBuffer_.ReadCapacity() == 0) {
                NotUpgraded("answered the upgrade with a header that never ends");
                return RetryOrFail();
            }
            return ReadResponse();
        }
        const auto response = HttpResponse::Parse(std::string(begin, found));
        if (!response) {
            NotUpgraded("answered the upgrade with something that is not HTTP");
            return RetryOrFail();
        }
        // Quoted in a message: printable characters only, and not too many of them.
        std::string line = response->ResponseLine().substr(0, 80);
        for (char& c : line)
            if (c < 0x20 || c > 0x7e) c = '?';
        if (response->ResponseLine() == "HTTP/1.1 101 Switching Protocols" &&
            response->getHeader("connection") == "upgrade" && response->getHeader("upgrade") == "vessik") {
            const std::string sessionId = response->getHeader("vessik-session");
            // An id that cannot go back in a header line fails this upgrade like a missing one.
            if (!HttpRequest::IsHeaderText(sessionId)) {
                trace.Write("the backend sent an unusable session id");
                NotUpgraded("upgraded without a usable session id");
                return RetryOrFail();
            }
            // The first upgrade accepts the id it is given; a later one must bring the same id
            // back. The resend window and the received number belong to the old session, so this
            // ends the client without a retry.
            if (session_ && *session_ != sessionId) {
                trace.Write("the backend answered with another session");
                lastFailure_ = {ConnectProblem::Other, "resumed another session"};
                return Fail();
            }
            // The length includes the blank line: an end mark found at offset 120 gives 124 bytes
            // to drop.
            return Upgraded(static_cast<std::size_t>(found + 4 - begin), sessionId);
        }
        if (response->ResponseLine() == "HTTP/1.1 400 Bad Request") {
            trace.Write("upgrade refused");
            NotUpgraded("refused the upgrade with \"" + line + "\"");
            // A refusal is final and uses none of the remaining retries.
            return Fail();
        }
        // Any other answer: the handshake limit ends the attempt.
        NotUpgraded("answered the upgrade with \"" + line + "\"");
    } catch (const std::exception& e) {
        // A reset in place of the answer, typically.
        NotUpgraded(std::string("broke the connection without answering the upgrade (") + e.what() + ")");
        RetryOrFail();
    } catch (...) {
        RecordAttemptFailure(std::current_exception());
        RetryOrFail();
    }
}

// Turns the accepted connection into the running session. The response is dropped before frames
// are cut, or its text would be read as a frame header, and the state is set first because
// FrameReceived ignores frames in any other.
void VessikClient::Upgraded(std::size_t responseLength, const std::string& sessionId) {
    DisarmTimer();
    inputBuffer_.Discard(responseLength);
    session_ = sessionId;
    // The next break gets the full number of retries again.
    retry_ = 0;
    lastFailure_ = {};
    state_ = State::CONNECTED;
    trace.Write("connected");
    // The resend window goes before the waiting frames, because its sequence numbers are lower.
    // Resent frames keep their numbers.
    for (const auto& frame : outputQueue_)
        connection_->Send(FrameCodec::Encode(frame));
    while (!waiting_.empty()) {
        connection_->Send(FrameCodec::Encode(waiting_.front()));
        outputQueue_.push_back(std::move(waiting_.front()));
        waiting_.pop_front();
        while (static_cast<int>(outputQueue_.size()) > outputBufferSize_)
            outputQueue_.pop_front();
    }
    // A request pushed out of the resend window is still awaited though nothing was resent for it:
    // without the limit the client would wait for its reply for ever.
    if (inFlightRequests_ > 0) ArmTimer(options_.replyMs, TimerPurpose::Reply);
    // Frames that came in the response's segment.
    inputBuffer_.Commit(0, [this](Frame frame) { FrameReceived(std::move(frame)); });
    // A surplus reply among those frames may have failed the client, and then there is no
    // connection left to read from.
    if (state_ == State::CONNECTED) ReadFrames();
}

void VessikClient::ReadFrames() {
    const ConnectionRef ref = connection_;
    connection_->BeginRead(inputBuffer_.ReadTarget(), 0, static_cast<int>(inputBuffer_.ReadCapacity()),
                           [this, ref](const std::shared_ptr<VessikAsyncResult>& ar) { FramesRead(ref, ar); },
                           {});
}

void VessikClient::FramesRead(const ConnectionRef& ref, const std::shared_ptr<VessikAsyncResult>& ar) {
    std::lock_guard lock(locker_);
    if (!IsCurrent(ref) || state_ != State::CONNECTED) return;
    try {
        const int n = connection_->EndRead(ar);
        // The stream has ended; unanswered requests stay counted and the session is resumed on the
        // next connection.
        if (n == 0) return RetryOrFail();
        // A malformed header throws out of here and is treated like a broken connection.
        inputBuffer_.Commit(static_cast<std::size_t>(n),
                            [this](Frame frame) { FrameReceived(std::move(frame)); });
        if (state_ == State::CONNECTED) ReadFrames();
    } catch (...) {
        RetryOrFail();
    }
}

void VessikClient::FrameReceived(Frame frame) {
    if (state_ != State::CONNECTED) return;
    // Sent back to the backend when the session is resumed.
    lastSeqReceived_ = frame.sequenceNo;
    const std::int32_t requestNo = frame.requestNo;
    inputQueue_.push_back(std::move(frame));
    if (requestNo == 0) return;
    // Counted even if the request has already left the resend window, where the search below finds
    // nothing.
    --inFlightRequests_;
    // An answered request is not resent.
    const auto answered =
        std::find_if(outputQueue_.begin(), outputQueue_.end(),
                     [requestNo](const Frame& sent) { return sent.requestNo == requestNo; });
    if (answered != outputQueue_.end()) outputQueue_.erase(answered);
    // One reply too many means the count no longer matches the backend's, which a new connection
    // would not mend, so the client fails for good.
    if (inFlightRequests_ < 0) {
        trace.Write("more replies than requests");
        Fail();
    } else if (inFlightRequests_ == 0 && timerPurpose_ == TimerPurpose::Reply) {
        DisarmTimer();
    }
}

// Counts the failed attempt and plans the next one. The pause grows with the count: a retrySleepMs
// of 500 gives 500, 1000, then 1500 ms.
void VessikClient::RetryOrFail() {
    if (state_ == State::ERROR) return;
    ++retry_;
    if (retry_ > MAX_RETRIES) return Fail();
    // Comes before arming the pause, since Reset disarms whatever timer is set.
    Reset();
    // Frames sent from now on go to the waiting queue.
    state_ = State::CONNECTING;
    trace.Write("retrying after " + std::to_string(retry_) + " pauses");
    ArmTimer(retry_ * options_.retrySleepMs, TimerPurpose::RetryPause);
}

// Drops the connection and its unread bytes but keeps the session id, the queues and the request
// count, which a resumption needs.
void VessikClient::Reset() {
    DisarmTimer();
    if (connection_) {
        connection_->Dispose();
        connection_.reset();
    }
    inputBuffer_.Reset();
}

void VessikClient::Fail() {
    Reset();
    state_ = State::ERROR;
    // Nothing can be sent any more, so both outgoing queues are emptied; received frames stay.
    outputQueue_.clear();
    waiting_.clear();
    trace.Write("failed");
}

// There is one timer with one purpose, and arming it supersedes the last. The generation number
// marks which arming a posted job or an expiry belongs to.
void VessikClient::ArmTimer(int ms, TimerPurpose purpose) {
    const int generation = ++timerGeneration_;
    timerPurpose_ = purpose;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The timer object lives on the I/O thread; the deadline counts from now.
    asio::post(io_, [this, generation, deadline] {
        std::lock_guard lock(locker_);
        // Armed again or disarmed before this job ran.
        if (generation != timerGeneration_) return;
        // Replacing the old timer cancels its wait, whose handler then gets an error code and does
        // nothing.
        timer_ = std::make_unique<asio::steady_timer>(io_, deadline);
        timer_->async_wait([this, generation](const std::error_code& ec) {
            if (!ec) TimeoutCallback(generation);
        });
    });
}

// The raised generation alone makes an expiry already under way harmless; the posted job only
// frees the timer.
void VessikClient::DisarmTimer() {
    const int generation = ++timerGeneration_;
    timerPurpose_ = TimerPurpose::None;
    asio::post(io_, [this, generation] {
        std::lock_guard lock(locker_);
        // Spares a timer that a later arming has put there.
        if (generation == timerGeneration_) timer_.reset();
    });
}

void VessikClient::TimeoutCallback(int generation) {
    std::lock_guard lock(locker_);
    // A timer re-armed or disarmed since changes nothing.
    if (generation != timerGeneration_) return;
    const TimerPurpose purpose = timerPurpose_;
    timerPurpose_ = TimerPurpose::None;
    // The end of a pause is no failure: it starts the attempt that RetryOrFail planned.
    if (purpose == TimerPurpose::RetryPause) return RetryConnection();
    trace.Write(purpose == TimerPurpose::Handshake ? "handshake limit" : "reply limit");
    const std::string limit = Seconds(purpose == TimerPurpose::Handshake ? options_.handshakeMs : options_.replyMs);
    // A reply limit always records its reason, while a handshake limit leaves one that NotUpgraded
    // has given.
    if (purpose == TimerPurpose::Reply)
        lastFailure_ = {ConnectProblem::TimedOut, "no reply in " + limit};
    else if (!answeredOtherwise_)
        lastFailure_ = {ConnectProblem::TimedOut, "no answer to the upgrade in " + limit};
    RetryOrFail();
}

} // namespace VessikClient
