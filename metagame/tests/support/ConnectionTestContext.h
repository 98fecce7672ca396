#pragma once
// A game context holding the connection system on scripted clients, with scripted overlays and the
// lines of the logging library captured. SignIn() connects and answers the sign-in.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Prefs.h"
#include "engine/log/LogManager.h"
#include "engine/scene/Object.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "game/context/GameSettings.h"
#include "game/tests/ContextFixtures.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/simulators/BaseServerSimulator.h"
#include "metagame/tests/support/RecordingSimulator.h"
#include "metagame/tests/support/ScriptedClient.h"

namespace Tarsk::Testing {

// The message a failed task ends with, "(no failure)" otherwise.
template <class T> std::string FailureOf(const Engine::Task<T>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no failure)";
}

// What a test of the online systems starts from: the simulators' counters at zero, no unobserved
// failures, and empty preferences kept in memory.
inline void ResetOnlineState() {
    Systems::BaseServerSimulator::ResetCountersForTests();
    Engine::UnobservedFailures::Clear();
    Engine::Prefs::UseMemory();
    Engine::Prefs::DeleteAll();
}

class ScriptedOverlays : public Systems::IConnectionOverlays {
public:
    int errors = 0;
    int issues = 0;
    std::vector<double> issueTimes;
    std::shared_ptr<Engine::TaskCompletionSource<>> open;

    void OpenErrorOverlay() override { ++errors; }
    Engine::Task<> OpenConnectionIssues() override {
        ++issues;
        issueTimes.push_back(Engine::Time::timeAsDouble());
        open = std::make_shared<Engine::TaskCompletionSource<>>();
        return open->Task();
    }
    bool IssuesOpen() const { return open && !open->IsCompleted(); }
    void CloseIssues() {
        if (!open) return;
        auto closing = open;
        open = nullptr;
        closing->TrySetResult();
    }
};

class ConnectionTest : public Engine::Testing::EngineTest {
protected:
    using State = VessikClient::Client::State;

    void SetUp() override {
        EngineTest::SetUp();
        Systems::BaseServerSimulator::ResetCountersForTests();
        Engine::UnobservedFailures::Clear();
        settings = Engine::Object::Create<Project::Settings::GameSettings>();
        settings->isDev = true;
        settings->build.appBundleId = 1234;
        settings->connection.maxMessagesInBuffer = 32;
        config = Engine::Object::Create<Systems::ConnectionConfig>();
        config->id = "local-test";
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
    void TearDown() override {
        if (context) {
            Engine::Task<> stopping = context->Stop();
            Frames(1);
        }
        Engine::LogManager::RemoveAppender(appender);
        context.reset();
        system.reset();
        EngineTest::TearDown();
    }

    // Builds the context with the connection system, created and initialised.
    void Build() {
        auto factory = [this](const Systems::ConnectionConfig&, int bufferSize) {
            auto made = std::make_shared<ScriptedClient>();
            made->state = nextState;
            made->outputBufferSize = bufferSize;
            clients.push_back(made);
            return made;
        };
        Systems::ConnectionSystem::ClientFactory chosen = factory;
        if (clientFactory) chosen = clientFactory;
        system = std::make_shared<Systems::ConnectionSystem>(settings, simulator, chosen, overlays);
        context = std::make_shared<TestContext>();
        context->addSystems = [this](TestContext& c) { c.Add<Systems::IConnectionSystem>(system); };
        context->Create(nullptr);
        Engine::Task<> init = context->Init();
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }

    ScriptedClient& Client() { return *clients.back(); }

    // Connects and answers the sign-in with the reply.
    ::LoginReply SignIn(const ::LoginReply& reply = {}) {
        Engine::Task<::LoginReply> connecting = system->ConnectAsync(config);
        Frames(1);
        EXPECT_TRUE(Client().AnswerNext<::LoginRequest>(reply));
        Frames(1);
        EXPECT_TRUE(connecting.IsCompletedSuccessfully());
        return connecting.IsCompletedSuccessfully() ? connecting.Result() : ::LoginReply{};
    }

    std::vector<std::string> LinesWith(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) found.push_back(line);
        return found;
    }

    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::Ref<Systems::ConnectionConfig> config;
    std::shared_ptr<RecordingSimulator> simulator = std::make_shared<RecordingSimulator>();
    std::shared_ptr<ScriptedOverlays> overlays = std::make_shared<ScriptedOverlays>();
    State nextState = State::CONNECTED;
    // Replaces the scripted clients when set.
    Systems::ConnectionSystem::ClientFactory clientFactory;
    std::vector<std::shared_ptr<ScriptedClient>> clients;
    std::shared_ptr<TestContext> context;
    std::shared_ptr<Systems::ConnectionSystem> system;
    std::vector<std::string> lines;
    int appender = 0;
};

} // namespace Tarsk::Testing
