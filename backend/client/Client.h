#pragma once
// The game's session with the backend, as the connection system sees it. The main loop calls these
// only; problems show through GetState, never as exceptions of the network work.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/client/Frame.h"

namespace VessikClient {

// Why the last attempt to reach the backend failed, so that a caller can say which without waiting
// for the retries to run out.
enum class ConnectProblem { None, HostNotFound, Refused, NotUpgraded, TimedOut, Other };

struct ConnectFailure {
    ConnectProblem problem = ConnectProblem::None;
    // What the system or the backend said; no header values or payload bytes.
    std::string detail;
};

class Client {
public:
    enum class State { IDLE = 0, CONNECTING = 1, CONNECTED = 2, ERROR = 3 };

    virtual ~Client() = default;

    // Begins connecting; ArgumentException unless IDLE.
    virtual void Start() = 0;
    virtual State GetState() = 0;
    // A request with the caller's number; 0 makes it a notification, not counted as in flight.
    virtual void SendRequest(std::int32_t code, std::int32_t requestNo, Bytes payload) = 0;
    virtual void SendNotification(std::int32_t code, Bytes payload) = 0;
    // The oldest received frame, or none.
    virtual std::optional<Frame> PollNextFrame() = 0;
    // Ends the client as a failure.
    virtual void Dispose() = 0;
    // The last failed attempt's reason; none before the first failure and once an upgrade succeeded.
    virtual ConnectFailure LastFailure() { return {}; }
};

} // namespace VessikClient
