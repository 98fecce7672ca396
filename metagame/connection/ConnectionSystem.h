#pragma once
// The game context's system through which every other system talks to the backend: starts the
// client for a server configuration, signs in, numbers requests, pairs replies with their callers,
// hands notices to permanent listeners, watches the connection and opens the error popup. Main loop
// only; the client's threads never call into it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/client/Client.h"
#include "engine/log/Logger.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "game/context/GameSettings.h"
#include "game/context/System.h"
#include "metagame/connection/IConnectionOverlays.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/connection/MessageCodeMap.h"
#include "metagame/connection/ResponseListener.h"
#include "metagame/simulators/IServerSimulator.h"

namespace Tarsk::Systems {

class ConnectionSystem : public System, public virtual IConnectionSystem {
public:
    static constexpr int ASYNCHRONOUS_MESSAGE_SERIAL_NUMBER = -1;
    static constexpr const char* AUTH_ID_KEY = "ktvr_auth_id";
    static constexpr const char* CLIENT_ERROR = "vessik client state switched to ERROR";

    // Makes the client of a configuration with the given output buffer size.
    using ClientFactory =
        std::function<std::shared_ptr<VessikClient::Client>(const ConnectionConfig& config, int outputBufferSize)>;

    // settings must be present, as must simulator (ArgumentNullException naming it). Without a
    // factory, a VessikClient; without overlays, the context's IConnectionOverlays, else the
    // window system's overlays.
    ConnectionSystem(Engine::Ref<Project::Settings::GameSettings> settings, std::shared_ptr<IServerSimulator> simulator,
                     ClientFactory clientFactory = {}, std::shared_ptr<IConnectionOverlays> overlays = {});
    ~ConnectionSystem() override;

    using IConnectionSystem::Register;
    using IConnectionSystem::SendRequest;
    using IConnectionSystem::SendRequestAsync;
    ReplyTask SendRequestAsync(const google::protobuf::Message& request, const google::protobuf::Descriptor* replyType,
                               Engine::CancellationToken cancellationToken) override;
    void SendRequest(const google::protobuf::Message& request, const google::protobuf::Descriptor* replyType,
                     ReplyHandler onResponse, bool once) override;
    Engine::Task<::LoginReply> ConnectAsync(Engine::Ref<ConnectionConfig> config) override;
    Engine::Ref<ConnectionConfig> Current() const override { return current; }
    void Register(const google::protobuf::Descriptor* type, ReplyHandler responseHandler, bool forOnce) override;
    bool Connected() override;
    void StartConnectionCheck() override;
    void StopConnectionCheck() override;

    // Why the client's last attempt to reach the backend failed; none without a client, before a
    // failure and once connected.
    VessikClient::ConnectFailure LastConnectFailure() const;

    // The debug command "server_error".
    void InvokeServerError();

    // The output buffer size handed to the client (maxMessagesInBuffer, at least 2).
    int OutputBufferSize() const { return outputBufferSize; }
    // The (platform, store) pair of the running player.
    static std::pair<::Platform, ::Store> GetPlatformAndStore();
    // Backend text made safe for one log line: control characters escaped, cut after 500 UTF-16
    // units with "..." appended.
    static std::string SanitiseForLog(const std::string& text);

    Connection::ResponseListener& Responses() { return *responses; }
    // Test use: the last request number given out.
    void SetRequestIdForTests(std::int32_t last) { requestId = last; }

    ENGINE_DECLARE_FIELDS(ConnectionSystem)

protected:
    void CreateImpl(const std::shared_ptr<IContext>& context) override;
    Engine::Task<> InitImpl() override;
    Engine::Task<> StopImpl() override;

private:
    std::shared_ptr<ConnectionSystem> Self();
    std::int32_t NextRequestId();
    // InvalidOperationException before CreateImpl.
    Connection::ResponseListener& Listener();
    std::shared_ptr<VessikClient::Client> CreateClient(const ConnectionConfig& config);
    // Sends the frame and, with a handler, registers it; returns the registration id (0 without).
    std::uint64_t Send(const google::protobuf::Message& request, const google::protobuf::Descriptor* replyType,
                       Connection::ResponseListener::Handler handler, Connection::ResponseListener::FailureHandler onFailure);
    void ThrowUnlessCanSend() const;
    static Engine::Task<> PollFrameLoop(std::weak_ptr<ConnectionSystem> self, Engine::CancellationToken token);
    void PollNextFrame();
    void HandleFrame(const VessikClient::Frame& frame);
    void FailWaiting(const std::vector<Connection::ResponseListener::Registration>& waiting, const std::exception_ptr& failure);
    void StoreAuthId(const std::string& value);
    void OnServerError(const ::ServerError& message);
    void OnNewModel(const ::NewModelAvailableNotice& notice);
    void UnsupportedVersionError(const ::UnsupportedVersionError& reply);
    void ShowErrorOnce();
    static Engine::Task<> CheckConnectionFlow(std::weak_ptr<ConnectionSystem> self, Engine::CancellationToken token,
                                              float interval);
    Engine::Task<> OnConnectionIssues();
    std::shared_ptr<IConnectionOverlays> Overlays();
    static Engine::Task<> CompleteLater(std::shared_ptr<Engine::TaskCompletionSource<
                                            std::shared_ptr<const google::protobuf::Message>>> source,
                                        std::shared_ptr<const google::protobuf::Message> reply,
                                        Engine::CancellationToken token);

    std::shared_ptr<Engine::Logger> logger;
    Engine::Ref<ConnectionConfig> current;
    Connection::MessageCodeMap codeMap;
    std::int32_t requestId = 1;
    std::unique_ptr<Connection::ResponseListener> responses;
    std::string authId;
    std::shared_ptr<VessikClient::Client> client;
    bool showedError = false;
    // The client reached ERROR: nothing is sent or connected again.
    bool clientFailed = false;
    Engine::Ref<Project::Settings::GameSettings> settings;
    std::shared_ptr<Engine::CancellationTokenSource> cts;
    std::shared_ptr<Engine::CancellationTokenSource> connectionCheckHandle;
    // The root simulator, and what requests and listeners actually consult (an inert stand-in
    // outside development builds).
    std::shared_ptr<IServerSimulator> simulator;
    std::shared_ptr<IServerSimulator> consulted;
    ClientFactory clientFactory;
    std::shared_ptr<IConnectionOverlays> overlays;
    int outputBufferSize = 2;
};

} // namespace Tarsk::Systems
