/*
 * Drives the connection system in tests without a real server or real popups. SetUp prepares
 * settings and log capture, then a test calls Build, which puts the system into a context, and
 * SignIn, which plays one login exchange against the newest scripted client. The overlays count
 * what the system opens and hold its issues task pending until the test closes it. TearDown stops
 * the context before releasing it.
 */
#include "metagame/tests/support/ConnectionTestContext.h"

namespace Tarsk::Testing {

// UseMemory comes before DeleteAll so that the deletion empties the in-memory preferences and not
// stored ones.
void ResetOnlineState() {
    Systems::BaseServerSimulator::ResetCountersForTests();
    Engine::UnobservedFailures::Clear();
    Engine::Prefs::UseMemory();
    Engine::Prefs::DeleteAll();
}

ConnectionTest::ConnectionTest()
    : simulator(std::make_shared<RecordingSimulator>()), overlays(std::make_shared<ScriptedOverlays>()) {}

ConnectionTest::~ConnectionTest() = default;

void ScriptedOverlays::OpenErrorOverlay() {
    ++errors;
}

Engine::Task<> ScriptedOverlays::OpenConnectionIssues() {
    ++issues;
    issueTimes.push_back(Engine::Time::timeAsDouble());
    // A fresh source for each opening keeps the caller waiting until CloseIssues; opening again
    // replaces it, so closing completes the latest task.
    open = std::make_shared<Engine::TaskCompletionSource<>>();
    return open->Task();
}

bool ScriptedOverlays::IssuesOpen() const {
    return open && !open->IsCompleted();
}

void ScriptedOverlays::CloseIssues() {
    if (!open) return;
    // The member is cleared before completion, so a continuation that opens the overlay again
    // keeps its new source and IssuesOpen already reads false for the old one.
    auto closing = open;
    open = nullptr;
    closing->TrySetResult();
}

void ConnectionTest::SetUp() {
    EngineTest::SetUp();
    Systems::BaseServerSimulator::ResetCountersForTests();
    Engine::UnobservedFailures::Clear();
    settings = Engine::Object::Create<Project::Settings::GameSettings>();
    settings->isDev = true;
    settings->build.appBundleId = 1234;
    settings->connection.maxMessagesInBuffer = 32;
    config = Engine::Object::Create<Systems::ConnectionConfig>();
    config->id = "local-test";
    // Stores each line as level, space, logger, colon, message: logger "Net" with message "lost"
    // ends in " Net: lost". LinesWith can therefore match on any of these parts.
    appender = Engine::LogManager::AddAppender(
        [this](const Engine::Logger& logger, Engine::LogLevel level, const std::string& message) {
            std::string line(Engine::LogLevelName(level));
            line += " ";
            line += logger.name();
            line += ": ";
            line += message;
            lines.push_back(line);
        });
}

void ConnectionTest::TearDown() {
    if (context) {
        // Stopping gets one frame to proceed while the appender is still attached, so its log
        // lines are captured too.
        Engine::Task<> stopping = context->Stop();
        Frames(1);
    }
    // The appender's lambda holds this fixture, so it must not outlive it.
    Engine::LogManager::RemoveAppender(appender);
    context.reset();
    system.reset();
    EngineTest::TearDown();
}

void ConnectionTest::Build() {
    auto factory = [this](const Systems::ConnectionConfig&, int bufferSize) {
        auto made = std::make_shared<ScriptedClient>();
        // Read when a client is made, so a test can change nextState between connections.
        made->state = nextState;
        made->outputBufferSize = bufferSize;
        clients.push_back(made);
        return made;
    };
    Systems::ConnectionSystem::ClientFactory chosen = factory;
    // With a replacement factory nothing here fills clients, and Client() needs at least one
    // entry.
    if (clientFactory) chosen = clientFactory;
    system = std::make_shared<Systems::ConnectionSystem>(settings, simulator, chosen, overlays);
    context = std::make_shared<TestContext>();
    context->addSystems = [this](TestContext& c) { c.Add<Systems::IConnectionSystem>(system); };
    context->Create(nullptr);
    Engine::Task<> init = context->Init();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
}

ScriptedClient& ConnectionTest::Client() {
    return *clients.back();
}

::LoginReply ConnectionTest::SignIn(const ::LoginReply& reply) {
    Engine::Task<::LoginReply> connecting = system->ConnectAsync(config);
    // One frame lets the login request go out before it is answered; the next lets the reply reach
    // the waiting task.
    Frames(1);
    EXPECT_TRUE(Client().AnswerNext<::LoginRequest>(reply));
    Frames(1);
    EXPECT_TRUE(connecting.IsCompletedSuccessfully());
    // Result is read just on success; otherwise the failed expectation is recorded and an empty
    // reply returned.
    return connecting.IsCompletedSuccessfully() ? connecting.Result() : ::LoginReply{};
}

std::vector<std::string> ConnectionTest::LinesWith(const std::string& part) const {
    std::vector<std::string> found;
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}

} // namespace Tarsk::Testing
