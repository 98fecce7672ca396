#pragma once
// The base of the two cross-promotion server calls. A call is a JSON-RPC-style POST to homeURL with
// "content-type: application/json" and the body
//   { "method": "<method>", "id": "foo", "params": { "app" : <gamename>, "platform" : "android", "playerId" : <playerId> } }
// where gamename and playerId are written as JSON strings (escaped). The body is logged after
// "Crosspromo request: " in development builds; release builds log the method and byte count, as the
// player id is in it. Cancel ends a call in flight; the controller cancels its calls when destroyed.
#include <memory>
#include <string>

#include "backend/networking/WebRequest.h"
#include "engine/tasks/Cancellation.h"

namespace ZevCommon::Crosspromo::Connection {

class CrosspromoConnection : public std::enable_shared_from_this<CrosspromoConnection> {
public:
    CrosspromoConnection(std::string gamename, std::string homeURL, std::string playerId);
    virtual ~CrosspromoConnection() = default;

    bool running() const { return running_; }
    const std::string& gamename() const { return gamename_; }
    const std::string& homeURL() const { return homeURL_; }
    const std::string& playerId() const { return playerId_; }

    // The request body for "view" or "click".
    std::string RequestBody(const std::string& method) const;
    std::shared_ptr<ZEV::Networking::WebRequest> CreateCrosspromoRequest(const std::string& method) const;
    void Cancel() { lifetime_->Cancel(); }

protected:
    Engine::CancellationToken token() const { return lifetime_->Token(); }

    std::string gamename_;
    std::string homeURL_;
    std::string playerId_;
    bool running_ = false;

private:
    std::shared_ptr<Engine::CancellationTokenSource> lifetime_ = std::make_shared<Engine::CancellationTokenSource>();
};

// The log text of a request or response body: the body in development builds, else the method and size.
std::string CrosspromoLogText(const std::string& method, const std::string& body);

} // namespace ZevCommon::Crosspromo::Connection
