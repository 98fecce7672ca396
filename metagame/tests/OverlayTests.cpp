// The connection system's overlays through the real window system.
#include <gtest/gtest.h>

#include "game/tests/ui/WindowTestSupport.h"
#include "game/ui/ErrorView.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/screens/loading/ConnectionIssuesView.h"
#include "metagame/tests/support/RecordingSimulator.h"
#include "metagame/tests/support/ScriptedClient.h"

namespace {

using namespace Tarsk::Systems;
using Tarsk::ViewModels::WindowLayer;

// Runs a real connection system inside the window system, with a scripted client in place of the
// backend and a conductor for both the default and the critical layer. Overlays thus become
// components under the layer parents, where tests can count them. SetUp ends with a completed
// login, so a test starts out connected.
class Overlays : public Tarsk::Testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Engine::Assets::RegisterTemplate("ui/error", [] {
            auto object = Engine::SceneObject::CreateUI("Error");
            object->AddComponent<Tarsk::Views::ErrorView>();
            return object;
        });
        Engine::Assets::RegisterTemplate("ui/connection-issues", [] {
            auto object = Engine::SceneObject::CreateUI("ConnectionIssues");
            object->AddComponent<Tarsk::Views::ConnectionIssuesView>();
            return object;
        });
        settings = Engine::Object::Create<Project::Settings::GameSettings>();
        settings->isDev = true;
        settings->connection.maxMessagesInBuffer = 32;
        config = Engine::Object::Create<ConnectionConfig>();
        connection = std::make_shared<ConnectionSystem>(
            settings, std::make_shared<Tarsk::Testing::RecordingSimulator>(),
            [this](const ConnectionConfig&, int) {
                // The new client is also stored in the fixture, so tests can script the one the
                // system uses. The member is null until the system calls this factory, and a
                // further call would replace it.
                client = std::make_shared<Tarsk::Testing::ScriptedClient>();
                return client;
            });
        Start(
            [this](WindowSystem::Conductors& given) {
                // Both layers can open both windows, so registration doesn't decide where an
                // overlay lands.
                for (auto [layer, parent] : {std::pair{WindowLayer::Default, defaultLayer},
                                             std::pair{WindowLayer::Critical, criticalLayer}}) {
                    auto conductor = std::make_shared<Tarsk::Testing::ScriptedConductor>(parent->transform());
                    conductor->windows = [](Tarsk::Testing::ScriptedConductor& c) {
                        c.RegisterWindow<Tarsk::Views::ErrorView>("ui/error");
                        c.RegisterWindow<Tarsk::Views::ConnectionIssuesView>("ui/connection-issues");
                    };
                    given.insert({layer, conductor});
                }
            },
            [this](Tarsk::Testing::TestContext& c) { c.Add<IConnectionSystem>(connection); });
        Engine::Task<> init = context->Init();
        Engine::Task<LoginReply> connecting = connection->ConnectAsync(config);
        // The login has to be pending before it can be answered, and the next line dereferences
        // client, so the factory must have run by then. The second frame lets the answer reach the
        // connecting task.
        Engine::Application::Step(0.01f);
        client->AnswerNext<LoginRequest>(LoginReply());
        Engine::Application::Step(0.01f);
        ASSERT_TRUE(connecting.IsCompletedSuccessfully());
    }

    // Counts across both layers, so one window in either layer gives 1 and a copy in both gives 2.
    // Empty handles are left out.
    template <class T> int Open() const {
        int count = 0;
        for (const auto& parent : {defaultLayer, criticalLayer})
            for (const auto& window : parent->template GetComponentsInChildren<T>()) count += window ? 1 : 0;
        return count;
    }

    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::Ref<ConnectionConfig> config;
    std::shared_ptr<ConnectionSystem> connection;
    std::shared_ptr<Tarsk::Testing::ScriptedClient> client;
};

TEST_F(Overlays, TheErrorPopupIsAnErrorViewOverlay) {
    connection->InvokeServerError();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Open<Tarsk::Views::ErrorView>() == 1; }));
    connection->InvokeServerError();
    // Ten frames, 0.1 s of game time, give a second popup the chance to appear. Checking right
    // after the call could pass while one was still on its way.
    for (int i = 0; i < 10; ++i) Engine::Application::Step(0.01f);
    EXPECT_EQ(Open<Tarsk::Views::ErrorView>(), 1);
}

TEST_F(Overlays, TheConnectionCheckWaitsForTheIssuesWindowToClose) {
    client->state = VessikClient::Client::State::CONNECTING;
    ASSERT_TRUE(Engine::Testing::StepUntil([&] {
        // The predicate steps 0.1 s itself, so game time reaches the next connection check sooner.
        // This fixture leaves the check interval at its default.
        Engine::Application::Step(0.1f);
        return Open<Tarsk::Views::ConnectionIssuesView>() == 1;
    }));
    // Open counts both layers, so this extra check pins the window to the critical one.
    EXPECT_TRUE(criticalLayer->GetComponentInChildren<Tarsk::Views::ConnectionIssuesView>());
    // The test builds this model itself instead of taking it from the open window, so the checks
    // show the state and layer a fresh model has.
    Tarsk::ViewModels::ConnectionIssuesViewModel model(context);
    EXPECT_EQ(model.State()->Value(), "retrying");
    EXPECT_EQ(model.Layer(), WindowLayer::Critical);
    // 100 frames of 0.1 s are 10 s of game time, in which further checks must not stack a second
    // window on the open one.
    for (int i = 0; i < 100; ++i) Engine::Application::Step(0.1f);
    EXPECT_EQ(Open<Tarsk::Views::ConnectionIssuesView>(), 1);
    // Closed while still disconnected: the next check opens it again.
    Engine::Task<> back = windows->BackToPreviousWindow(WindowLayer::Critical);
    // Waits for the close task and for the component to be gone. The steps are smaller than in the
    // other loops, which makes it less likely that the next check reopens the window before a
    // count of 0 is seen.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] {
        Engine::Application::Step(0.01f);
        return back.IsCompleted() && Open<Tarsk::Views::ConnectionIssuesView>() == 0;
    }));
    ASSERT_TRUE(Engine::Testing::StepUntil([&] {
        Engine::Application::Step(0.1f);
        return Open<Tarsk::Views::ConnectionIssuesView>() == 1;
    }));
}

} // namespace
