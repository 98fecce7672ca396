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
void ResetOnlineState();

class ScriptedOverlays : public Systems::IConnectionOverlays {
public:
    int errors = 0;
    int issues = 0;
    std::vector<double> issueTimes;
    std::shared_ptr<Engine::TaskCompletionSource<>> open;

    void OpenErrorOverlay() override;
    Engine::Task<> OpenConnectionIssues() override;
    bool IssuesOpen() const;
    void CloseIssues();
};

class ConnectionTest : public Engine::Testing::EngineTest {
protected:
    ConnectionTest();
    ~ConnectionTest() override;

    using State = VessikClient::Client::State;

    void SetUp() override;
    void TearDown() override;

    // Builds the context with the connection system, created and initialised.
    void Build();

    ScriptedClient& Client();

    // Connects and answers the sign-in with the reply.
    ::LoginReply SignIn(const ::LoginReply& reply = {});

    std::vector<std::string> LinesWith(const std::string& part) const;

    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::Ref<Systems::ConnectionConfig> config;
    std::shared_ptr<RecordingSimulator> simulator;
    std::shared_ptr<ScriptedOverlays> overlays;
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
