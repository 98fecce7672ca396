/*
 * Holds one backend client, sends protobuf requests through it and routes the frames that come
 * back. Send numbers a request and registers its handler with the ResponseListener; a loop at the
 * end of each frame pulls frames, and HandleFrame decodes them and hands them to waiting callers
 * and permanent listeners. ConnectAsync replaces the client, waits for the connection and signs
 * in. CreateImpl has to run before handlers can be registered. Cancelling cts ends both the frame
 * loop and the connection check, and clientFailed bars further sending.
 */
#include "metagame/connection/ConnectionSystem.h"

#include <limits>

#include <google/protobuf/arena.h>

#include "backend/client/VessikClient.h"
#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/base/Exceptions.h"
#include "engine/log/LogManager.h"
#include "engine/scene/Fields.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "game/context/IContext.h"
#include "game/debug/DebugCommands.h"
#include "messages/Wire.h"
#include "metagame/connection/BackendException.h"
#include "metagame/connection/WindowSystemOverlays.h"

namespace Tarsk::Systems {

namespace {

using Message = google::protobuf::Message;
using Completion = Engine::TaskCompletionSource<std::shared_ptr<const Message>>;

// New() without an arena allocates on the heap, so the copy outlives the arena in which
// HandleFrame decoded the reply.
std::shared_ptr<const Message> CopyOf(const Message& message) {
    std::shared_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    return copy;
}

void RegisterDebugCommand() {
    // A function-local static is initialised once, so creating several systems registers the
    // command once. The command names its method by the string that DeclareFields declares, and
    // the two must stay the same.
    static const bool registered = [] {
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<ConnectionSystem>(
            "server_error", "show the server error popup", "InvokeServerError",
            std::type_index(typeid(IConnectionSystem)), false));
        return true;
    }();
    (void)registered;
}

std::exception_ptr ClientFailure() {
    return std::make_exception_ptr(Connection::BackendException(ConnectionSystem::CLIENT_ERROR));
}

} // namespace

void ConnectionSystem::DeclareFields(Engine::FieldList<ConnectionSystem>& f) {
    f.Method("InvokeServerError", &ConnectionSystem::InvokeServerError);
}

ConnectionSystem::ConnectionSystem(Engine::Ref<Project::Settings::GameSettings> settings,
                                   std::shared_ptr<IServerSimulator> simulator, ClientFactory clientFactory,
                                   std::shared_ptr<IConnectionOverlays> overlays)
    : logger(Engine::LogManager::GetLogger("ConnectionSystem")),
      cts(std::make_shared<Engine::CancellationTokenSource>()), clientFactory(std::move(clientFactory)),
      overlays(std::move(overlays)) {
    // Both arguments are checked before they are moved into members. The simulator is required
    // even when the settings are not for development and an inert one is consulted in its place.
    if (!simulator) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'simulator')");
    if (!settings) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'settings')");
    this->settings = std::move(settings);
    this->simulator = std::move(simulator);
    const Project::Settings::GameSettings& values = *this->settings.Lock();
    consulted = values.isDev ? this->simulator : std::make_shared<InertServerSimulator>();
    const int configured = values.connection.maxMessagesInBuffer;
    // The configured value is taken unless it is below 2: 8 stays 8, while 1 or -3 is raised to 2
    // with a warning. CreateClient passes on this corrected value.
    outputBufferSize = configured;
    if (configured < 2) {
        std::string text = "ConnectionSystem: maxMessagesInBuffer ";
        text += std::to_string(configured);
        text += " is below 2; using 2";
        logger->Warn(text);
        outputBufferSize = 2;
    }
    RegisterDebugCommand();
}

ConnectionSystem::~ConnectionSystem() {
    cts->Cancel();
    if (client) client->Dispose();
}

// shared_from_this needs a shared_ptr that already owns the object, so this cannot be called from
// the constructor.
std::shared_ptr<ConnectionSystem> ConnectionSystem::Self() {
    return std::static_pointer_cast<ConnectionSystem>(shared_from_this());
}

void ConnectionSystem::CreateImpl(const std::shared_ptr<IContext>& context) {
    System::CreateImpl(context);
    authId = Engine::Prefs::GetString(AUTH_ID_KEY, "");
    // Created before the frame loop starts, because HandleFrame uses responses without checking
    // it.
    responses = std::make_unique<Connection::ResponseListener>(consulted);
    // The loop takes a weak_ptr, so the shared_ptr passed here does not keep the system alive for
    // as long as the loop runs.
    PollFrameLoop(Self(), cts->Token()).Forget();
}

Engine::Task<> ConnectionSystem::InitImpl() {
    // The handlers are stored in the listener that this object owns. Capturing a strong pointer
    // would form a cycle and the system would not be destroyed.
    std::weak_ptr<ConnectionSystem> weak = Self();
    Register<::ServerError>([weak](const ::ServerError& m) {
        if (auto self = weak.lock()) self->OnServerError(m);
    });
    Register<::NewModelAvailableNotice>([weak](const ::NewModelAvailableNotice& m) {
        if (auto self = weak.lock()) self->OnNewModel(m);
    });
    Register<::UnsupportedVersionError>([weak](const ::UnsupportedVersionError& m) {
        if (auto self = weak.lock()) self->UnsupportedVersionError(m);
    });
    co_return;
}

Engine::Task<> ConnectionSystem::StopImpl() {
    // Cancelled first, so the loops end and StartConnectionCheck refuses to begin a new check.
    // Callers still waiting for a reply then end as cancelled, as no frame will be pulled for
    // them.
    cts->Cancel();
    if (client) client->Dispose();
    if (responses)
        FailWaiting(responses->TakeAllWaiting(), std::make_exception_ptr(Engine::OperationCanceledException()));
    co_return;
}

// Counts up by one and goes from 2147483647 to 2, which also avoids signed overflow. Results must
// stay above 0, because HandleFrame treats a frame as the answer to a request only then, and a
// simulated reply is announced under 0.
std::int32_t ConnectionSystem::NextRequestId() {
    // Numbers 0 and 1 are never a request's: after the largest number the count starts again at 2.
    if (requestId == std::numeric_limits<std::int32_t>::max())
        requestId = 2;
    else
        ++requestId;
    return requestId;
}

Connection::ResponseListener& ConnectionSystem::Listener() {
    if (!responses) throw Engine::InvalidOperationException("ConnectionSystem: used before its context created it");
    return *responses;
}

void ConnectionSystem::ThrowUnlessCanSend() const {
    // Tested before the client pointer, so after a failure callers get the BackendException even
    // though the failed client is still held.
    if (clientFailed) throw Connection::BackendException(CLIENT_ERROR);
    if (!client) throw Engine::InvalidOperationException("ConnectionSystem.SendRequest: not connected");
}

// Returns the registration's id, which SendRequestAsync uses to remove it on cancellation, or 0 if
// there is no handler and nothing was registered. Registering follows the client call, so a call
// that throws leaves no registration behind.
std::uint64_t ConnectionSystem::Send(const Message& request, const google::protobuf::Descriptor* replyType,
                                     Connection::ResponseListener::Handler handler,
                                     Connection::ResponseListener::FailureHandler onFailure) {
    ThrowUnlessCanSend();
    const int code = codeMap.GetCode(request);
    std::string bytes = Tarsk::Messages::ToBytes(request);
    const std::int32_t number = NextRequestId();
    client->SendRequest(code, number, VessikClient::Bytes(bytes.begin(), bytes.end()));
    if (!handler) return 0;
    return Listener().RegisterResponse(replyType, &request, number, true, std::move(handler), std::move(onFailure));
}

void ConnectionSystem::SendRequest(const Message& request, const google::protobuf::Descriptor* replyType,
                                   ReplyHandler onResponse, bool /*once: a reply handler is always one-shot*/) {
    // Stays empty when the caller passed no callback, which makes Send skip the registration.
    Connection::ResponseListener::Handler handler;
    if (onResponse) handler = [fn = std::move(onResponse)](Message& reply, float) { fn(reply); };
    // No failure path: an error reply drops the registration without calling the handler.
    Send(request, replyType, std::move(handler), {});
}

// Hands over a simulated reply after 0.2 seconds, so a caller sees it arrive later, as from a real
// backend. The arguments are taken by value because the coroutine outlives the call that started
// it. Cancelling the token ends the wait with an exception, which goes to the caller's task.
Engine::Task<> ConnectionSystem::CompleteLater(std::shared_ptr<Completion> source,
                                               std::shared_ptr<const Message> reply, Engine::CancellationToken token) {
    try {
        Engine::Task<> wait = Engine::Delay(0.2f, Engine::DelayType::UnscaledDeltaTime, Engine::PlayerLoopTiming::Update,
                                            token);
        co_await wait;
    } catch (...) {
        source->TrySetException(std::current_exception());
        co_return;
    }
    source->TrySetResult(std::move(reply));
}

// Asks the simulator first and sends to the backend if that gives nothing. Failures on the way,
// such as a missing connection, come back as a failed task and are not thrown at the caller.
IConnectionSystem::ReplyTask ConnectionSystem::SendRequestAsync(const Message& request,
                                                                const google::protobuf::Descriptor* replyType,
                                                                Engine::CancellationToken cancellationToken) {
    std::unique_ptr<Message> simulated;
    try {
        simulated = consulted->SimulateResponse(request, replyType);
        // A simulated reply of the wrong type is refused here, before listeners or the caller see
        // it.
        if (simulated && simulated->GetDescriptor() != replyType) throw Engine::InvalidCastException();
    } catch (...) {
        return ReplyTask::FromException(std::current_exception());
    }
    auto source = std::make_shared<Completion>();
    if (simulated) {
        std::shared_ptr<Message> reply(simulated.release());
        // Listeners hear of the simulated reply at once, while the caller gets it after the delay
        // in CompleteLater. This path needs no client and takes no request number.
        if (responses) responses->NotifyReply(0, *reply);
        CompleteLater(source, reply, cancellationToken).Forget();
        return source->Task();
    }
    if (cancellationToken.IsCancellationRequested()) return ReplyTask::FromCanceled();
    std::uint64_t id = 0;
    try {
        // The reply passed to the handler lives in HandleFrame's arena and is gone once that
        // returns, so the task receives a copy. The second callback is what lets FailWaiting end
        // the task with an error.
        id = Send(
            request, replyType,
            [source](Message& reply, float) { source->TrySetResult(CopyOf(reply)); },
            [source](std::exception_ptr failure) { source->TrySetException(std::move(failure)); });
    } catch (...) {
        return ReplyTask::FromException(std::current_exception());
    }
    if (cancellationToken.CanBeCanceled()) {
        std::weak_ptr<ConnectionSystem> weak = Self();
        // Held by a shared_ptr so that the completion callback below can reach the registration.
        // The handler uses a weak pointer, so a token that lives long does not keep the system
        // alive.
        auto registration = std::make_shared<Engine::CancellationTokenRegistration>();
        *registration = cancellationToken.Register([weak, id, source] {
            // The registration goes at once; a reply that still comes reaches the permanent listeners.
            if (auto self = weak.lock(); self && self->responses) self->responses->Remove(id);
            // The Try form matters: a reply may already have completed the task, and then the
            // cancellation has no effect.
            source->TrySetCanceled();
        });
        // Once the task has ended, the cancellation callback is withdrawn. Otherwise a token
        // shared by many requests would gather one callback for each of them.
        source->Task().OnCompleted([registration] { registration->Dispose(); });
    }
    return source->Task();
}

void ConnectionSystem::Register(const google::protobuf::Descriptor* type, ReplyHandler responseHandler,
                                bool /*forOnce has no effect*/) {
    // Registered under a fixed serial number and without a request, since such messages may arrive
    // unasked. The false stands where Send passes true for its one-shot handlers.
    Listener().RegisterResponse(
        type, nullptr, ASYNCHRONOUS_MESSAGE_SERIAL_NUMBER, false,
        [fn = std::move(responseHandler)](Message& message, float) { fn(message); });
}

std::shared_ptr<VessikClient::Client> ConnectionSystem::CreateClient(const ConnectionConfig& config) {
    // An injected factory takes precedence over the built-in client, and then the choice of pins
    // below does not apply.
    if (clientFactory) return clientFactory(config, outputBufferSize);
    const auto& pins = config.useProductionPins ? VessikClient::VessikClient::PRODUCTION_PINS()
                                                : VessikClient::VessikClient::DEVELOPMENT_PINS();
    return std::make_shared<VessikClient::VessikClient>(config.host, config.port, config.encrypted, pins, config.path,
                                                        outputBufferSize);
}

Engine::Task<::LoginReply> ConnectionSystem::ConnectAsync(Engine::Ref<ConnectionConfig> config) {
    // Keeps the system alive across the waits below, as the coroutine itself and the ready lambda
    // hold just a raw this.
    auto self = Self();
    if (clientFailed)
        throw Engine::InvalidOperationException(
            "ConnectionSystem.ConnectAsync: the backend client failed; the game must be reloaded");
    auto values = config.Lock();
    if (!values) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'config')");
    // The settings object may be destroyed while the system lives; checked before anything changes.
    // What the sign-in needs of them is read now, as the wait below may outlive them.
    double timeout = 0;
    std::int32_t appBundleId = 0;
    bool isDev = false;
    {
        const auto game = settings.Lock();
        if (!game) throw Engine::InvalidOperationException("ConnectionSystem.ConnectAsync: the game settings are gone");
        timeout = game->connection.timeout;
        appBundleId = game->build.appBundleId;
        isDev = game->isDev;
    }
    current = config;
    if (client) {
        // The earlier client's callers would wait for ever: they end as cancelled.
        std::shared_ptr<VessikClient::Client> earlier = std::move(client);
        // The member is empty before Dispose and FailWaiting run. A caller resumed by them that
        // sends again gets "not connected" and does not reach the disposed client, and a
        // PollNextFrame still draining the earlier client stops.
        client = nullptr;
        earlier->Dispose();
        FailWaiting(Listener().TakeAllWaiting(), std::make_exception_ptr(Engine::OperationCanceledException()));
    }
    client = CreateClient(*values);
    client->Start();

    const double start = Engine::Time::timeAsDouble();
    // Running out of time ends the wait like a connection does and is no error in itself. With a
    // start of 100 and a timeout of 10, this turns true at 110 less the tolerance, and the sign-in
    // request is then sent all the same.
    std::function<bool()> ready = [this, start, timeout] {
        return Connected() || Engine::Time::timeAsDouble() - start >= timeout - Engine::kDelayTolerance;
    };
    if (!ready()) {
        // Bound to cts, so stopping the system or a client failure ends the wait with an
        // exception, and no sign-in is sent.
        Engine::Task<> waiting = Engine::WaitUntil(ready, Engine::PlayerLoopTiming::Update, cts->Token());
        co_await waiting;
    }
    // Started after a timeout too, so a connection that was not made is reported by the check.
    StartConnectionCheck();
    logger->Info(values->id);

    ::LoginRequest request;
    auto* device = request.mutable_device_info();
    device->set_model(Engine::SystemInfo::deviceModel());
    device->set_os_version(Engine::SystemInfo::operatingSystem());
    device->set_system_memory_size(Engine::SystemInfo::systemMemorySize());
    device->set_graphics_memory_size(Engine::SystemInfo::graphicsMemorySize());
    device->set_screen_width(Engine::Screen::width());
    device->set_screen_height(Engine::Screen::height());
    device->set_graphics_shader_level(Engine::SystemInfo::graphicsShaderLevel());
    device->set_processor_frequency(Engine::SystemInfo::processorFrequency());
    device->set_processor_count(Engine::SystemInfo::processorCount());
    auto [platform, store] = GetPlatformAndStore();
    request.set_platform(platform);
    request.set_store(store);
    request.set_version(appBundleId);
    // The configured id replaces the stored one only if three things hold: a development build,
    // the override switched on and an id that is not empty. Otherwise authId is sent, which is
    // empty until a reply has supplied one.
    const bool useOverride = isDev && values->overrideAuthId && !values->authId.empty();
    request.set_auth_id(useOverride ? values->authId : authId);

    Engine::Task<::LoginReply> signingIn = SendRequestAsync<::LoginReply>(request);
    ::LoginReply reply = co_await signingIn;
    // Saved in the preferences and in authId, so both a later start and another ConnectAsync on
    // this object send the same id.
    StoreAuthId(reply.auth_id());
    co_return reply;
}

VessikClient::ConnectFailure ConnectionSystem::LastConnectFailure() const {
    return client ? client->LastFailure() : VessikClient::ConnectFailure{};
}

bool ConnectionSystem::Connected() {
    return client && client->GetState() == VessikClient::Client::State::CONNECTED;
}

std::pair<::Platform, ::Store> ConnectionSystem::GetPlatformAndStore() {
    switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::Editor: return {::EDITOR, ::EDITOR_MOCK};
    case Engine::RuntimePlatform::IPhonePlayer: return {::IOS, ::APP_STORE};
    case Engine::RuntimePlatform::Android: return {::ANDROID, ::GOOGLE_PLAY};
    default: return {::OTHER, ::EDITOR_MOCK};
    }
}

void ConnectionSystem::StoreAuthId(const std::string& value) {
    // A reply without an id keeps the stored one: writing "" would lose the player's account.
    if (value.empty()) return;
    Engine::Prefs::SetString(AUTH_ID_KEY, value);
    authId = value;
}

// Polls once at the end of each frame until the token is cancelled or the system is gone. The
// strong pointer is taken after the wait and dropped at the end of each turn, so the loop does not
// hold the system while it sleeps.
Engine::Task<> ConnectionSystem::PollFrameLoop(std::weak_ptr<ConnectionSystem> weak, Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        try {
            Engine::Task<> frame = Engine::Yield(Engine::PlayerLoopTiming::EndOfFrame, token);
            co_await frame;
        } catch (const Engine::OperationCanceledException&) {
            co_return;
        }
        auto self = weak.lock();
        if (!self) co_return;
        self->PollNextFrame();
    }
}

void ConnectionSystem::PollNextFrame() {
    // A handler may replace the client while frames are being drained. This copy keeps the polled
    // client alive until the method returns, and the loop condition below notices the change and
    // stops.
    std::shared_ptr<VessikClient::Client> polled = client;
    if (!polled) return;
    // Read before draining, so that frames which arrived before the failure are still delivered in
    // this pass.
    const bool failed = polled->GetState() == VessikClient::Client::State::ERROR;
    if (failed) {
        // Set before the error is announced and before callers are failed, so code that reacts by
        // sending again is refused with the client error.
        clientFailed = true;
        ::ServerError error;
        error.set_error(CLIENT_ERROR);
        OnServerError(error);
        // Ends the frame loop and the connection check. The current pass still runs to its end,
        // and it is the last one, which is why the remaining frames are drained below.
        cts->Cancel();
    }
    while (client == polled) {
        std::optional<VessikClient::Frame> frame = polled->PollNextFrame();
        if (!frame) break;
        HandleFrame(*frame);
    }
    // Comes after the drain, so callers whose replies had already arrived get them and the rest
    // get the client error.
    if (failed && responses) FailWaiting(responses->TakeAllWaiting(), ClientFailure());
}

// Works on registrations already taken out of the listener, so a callback may register new
// requests without disturbing this loop. Those made through SendRequest carry no failure callback
// and are passed over.
void ConnectionSystem::FailWaiting(const std::vector<Connection::ResponseListener::Registration>& waiting,
                                   const std::exception_ptr& failure) {
    for (const auto& registration : waiting)
        if (registration->onFailure) registration->onFailure(failure);
}

void ConnectionSystem::HandleFrame(const VessikClient::Frame& frame) {
    // The message and all its records live in one arena and go with it at once: a large reply is
    // freed in a few blocks, not record by record. Listeners that keep a reply copy it out.
    google::protobuf::ArenaOptions options;
    // Blocks start at 4096 bytes and may grow to 262144, so a small message costs one small block
    // and a large one few blocks.
    options.start_block_size = 4096;
    options.max_block_size = 256 * 1024;
    google::protobuf::Arena arena(options);
    Message* message = nullptr;
    try {
        message = codeMap.Decode(frame, arena);
    } catch (const std::exception& e) {
        std::string text = "ConnectionSystem.HandleFrame: cannot decode frame (code ";
        text += std::to_string(frame.code);
        text += ", request ";
        text += std::to_string(frame.requestNo);
        text += ", ";
        text += std::to_string(frame.payload.size());
        text += " bytes): ";
        text += e.what();
        logger->Warn(text);
        // Nothing was decoded, so null stands in for the type. Those waiting on this request end
        // with the decode error and do not wait on; a frame without a request number is only
        // logged.
        if (frame.requestNo > 0) FailWaiting(responses->TakeWaitingOtherType(frame.requestNo, nullptr), std::current_exception());
        return;
    }
    const auto* type = message->GetDescriptor();
    if (frame.requestNo > 0) {
        // Fails the callers that asked this request for another type before listeners hear of the
        // message. If a sign-in is answered by a ServerError, its caller gets a BackendException
        // with the text, and then the handler registered in InitImpl receives the message itself.
        auto waiting = responses->TakeWaitingOtherType(frame.requestNo, type);
        for (const auto& registration : waiting) {
            std::string text;
            if (type == ::ServerError::descriptor()) {
                text = "server error: ";
                // The cast is valid because the descriptor was compared just above. The text comes
                // from the backend and is escaped and shortened before it enters an exception
                // message.
                text += SanitiseForLog(static_cast<const ::ServerError&>(*message).error());
            } else if (type == ::UnsupportedVersionError::descriptor()) {
                text = "unsupported version";
            } else {
                text = "reply of type ";
                text += type->full_name();
                text += " to request ";
                text += std::to_string(frame.requestNo);
                text += ", expected ";
                text += registration->type ? registration->type->full_name() : std::string("another type");
            }
            if (registration->onFailure)
                registration->onFailure(std::make_exception_ptr(Connection::BackendException(text)));
        }
    }
    // Runs for replies and unasked messages alike. The message dies with the arena right after
    // this, so a listener must not keep a reference to it.
    responses->NotifyReply(frame.requestNo, *message);
}

// Escapes control characters, so that text from outside cannot break a log entry into several
// lines, and stops after 500 units. The limit counts the input: 500 newlines fit and come out as
// 1000 characters.
std::string ConnectionSystem::SanitiseForLog(const std::string& text) {
    static constexpr int Limit = 500;
    std::string out;
    int units = 0;
    std::size_t i = 0;
    bool cut = false;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 sequence: 0x41 is 1, 0xC3 is 2, 0xE2 is 3
        // and 0xF0 is 4. A stray continuation byte such as 0x80 counts as 1, so the loop still
        // moves on.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text is shortened to the bytes that exist.
        if (i + length > text.size()) length = text.size() - i;
        // A four-byte character counts as two units, as in UTF-16, so 250 of them fill the limit.
        const int width = length == 4 ? 2 : 1;
        // Checked before copying, so a character is not split. After 499 units a four-byte
        // character no longer fits and the text is cut there.
        if (units + width > Limit) {
            cut = true;
            break;
        }
        units += width;
        if (length == 1 && (lead < 0x20 || lead == 0x7F)) {
            switch (lead) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                static const char* digits = "0123456789abcdef";
                out += "\\u00";
                out += digits[lead >> 4];
                out += digits[lead & 0xF];
            }
            }
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
    if (cut) out += "...";
    return out;
}

// The first error opens the overlay and later ones do not stack another on top. The flag is set
// before the window opens, so an error raised while opening it does not come back in.
void ConnectionSystem::ShowErrorOnce() {
    if (showedError) return;
    showedError = true;
    if (auto windows = Overlays()) windows->OpenErrorOverlay();
}

void ConnectionSystem::OnServerError(const ::ServerError& message) {
    // Once an error has been shown, further server errors are not logged either, whereas the two
    // handlers below log each message.
    if (showedError) return;
    std::string text = "server error: ";
    text += SanitiseForLog(message.error());
    logger->Error(text);
    ShowErrorOnce();
}

void ConnectionSystem::OnNewModel(const ::NewModelAvailableNotice&) {
    logger->Info("new model");
    ShowErrorOnce();
}

void ConnectionSystem::UnsupportedVersionError(const ::UnsupportedVersionError&) {
    logger->Error("unsupported version");
    ShowErrorOnce();
}

// Takes the same path as an error from the backend, so after an error has been shown it does
// nothing.
void ConnectionSystem::InvokeServerError() {
    ::ServerError error;
    error.set_error("forced in editor");
    OnServerError(error);
}

void ConnectionSystem::StartConnectionCheck() {
    if (cts->IsCancellationRequested()) return;
    // Ends the earlier check, so a repeated ConnectAsync does not leave two running side by side.
    if (connectionCheckHandle) connectionCheckHandle->Cancel();
    const auto game = settings.Lock();
    // Without settings there is no interval to check at.
    if (!game) {
        connectionCheckHandle = nullptr;
        return;
    }
    // Linked to cts, so the check stops with the system, while cancelling this handle leaves the
    // frame loop running.
    connectionCheckHandle = Engine::CancellationTokenSource::CreateLinkedTokenSource({cts->Token()});
    // Read once here, so a change to the settings takes effect when the check is next started.
    const float interval = game->connection.connectionCheckInterval;
    CheckConnectionFlow(Self(), connectionCheckHandle->Token(), interval).Forget();
}

void ConnectionSystem::StopConnectionCheck() {
    if (connectionCheckHandle) connectionCheckHandle->Cancel();
    connectionCheckHandle = nullptr;
}

Engine::Task<> ConnectionSystem::CheckConnectionFlow(std::weak_ptr<ConnectionSystem> weak,
                                                     Engine::CancellationToken token, float interval) {
    while (!token.IsCancellationRequested()) {
        try {
            Engine::Task<> wait =
                Engine::Delay(interval, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
            co_await wait;
        } catch (const Engine::OperationCanceledException&) {
            co_return;
        }
        if (token.IsCancellationRequested()) co_return;
        auto self = weak.lock();
        if (!self) co_return;
        if (!self->Connected()) {
            Engine::Task<> issues = self->OnConnectionIssues();
            // The strong pointer is dropped before the wait, as the window may stay open for long
            // and should not keep the system alive. The next interval begins after that task has
            // finished, so one check does not open a second window over the first.
            self.reset();
            co_await issues;
        }
    }
}

Engine::Task<> ConnectionSystem::OnConnectionIssues() {
    auto windows = Overlays();
    // With no overlays available the caller gets a finished task, which it can await like the
    // other.
    if (!windows) return Engine::Task<>::CompletedTask();
    return windows->OpenConnectionIssues();
}

std::shared_ptr<IConnectionOverlays> ConnectionSystem::Overlays() {
    if (overlays) return overlays;
    auto context = Context();
    if (!context) return nullptr;
    // Overlays found in the context are looked up again on each call and not stored. The fallback
    // created below is kept, and from then on it is returned first, like injected ones.
    if (auto registered = context->Get<IConnectionOverlays>()) return registered;
    overlays = std::make_shared<WindowSystemOverlays>(context);
    return overlays;
}

} // namespace Tarsk::Systems
