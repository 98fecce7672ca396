#pragma once
// The metagame's systems on the connection system over a scripted client, with the real window system
// behind scripted conductors (the placeholder windows registered), the packed content, a loaded
// player from the sign-in fixture, and a server-simulator root. Tests add their systems in order after
// the connection, content, player and price systems, then call Start() and SignIn().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/ContentSystem.h"
#include "game/context/GameSettings.h"
#include "game/player/PlayerModel.h"
#include "game/rewards/PriceSystem.h"
#include "game/tests/player/PlayerTestSupport.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/simulators/BaseServerSimulator.h"
#include "metagame/simulators/ComplexServerSimulator.h"
#include "metagame/simulators/ServerSimulatorSystem.h"
#include "metagame/systems/MetagamePlayerSystem.h"
#include "metagame/tests/support/ConnectionTestContext.h"
#include "metagame/tests/support/ScriptedClient.h"

namespace Tarsk::Testing {

class MetagameSystemsTest : public WindowTest {
protected:
    MetagameSystemsTest();
    ~MetagameSystemsTest() override;

    void SetUp() override;
    void TearDown() override;

    // A window class the conductors open from a template of its own: the given factory's, or a bare
    // object with the window component.
    template <class TWindow>
    void RegisterWindow(const std::string& address, std::function<Engine::Ref<Engine::SceneObject>()> factory = {}) {
        if (!factory)
            factory = [] {
                auto object = Engine::SceneObject::CreateUI("Window");
                object->AddComponent<TWindow>();
                return object;
            };
        Engine::Assets::RegisterTemplate(address, std::move(factory));
        registrations.push_back([address](ScriptedConductor& c) { c.RegisterWindow<TWindow>(address); });
    }

    // A member of the simulator root, made before Start.
    template <class T> Engine::Ref<T> Simulator(const std::string& name) {
        auto object = Engine::SceneObject::Create(name, simulatorRoot->transform());
        return object->template AddComponent<T>();
    }

    // Creates the context (the test's systems after the shared ones), initialises it, loads the content.
    void Start();

    // The connection system over the scripted clients; a fixture may make a derived one.
    virtual std::shared_ptr<Systems::ConnectionSystem> MakeConnection(Systems::ConnectionSystem::ClientFactory clients);

    // Signs in with the reply; with `loadPlayer` the player system then holds the fixture's player.
    void SignIn(const ::LoginReply& reply = {}, bool loadPlayer = true);

    void Frame(int count = 1);

    // Queues the reply to the oldest unanswered request of that type and delivers it.
    template <class TRequest> void Answer(const google::protobuf::Message& reply) {
        ASSERT_TRUE(client->AnswerNext<TRequest>(reply));
        Frame();
    }
    // Answers the oldest unanswered request of that type with a server error.
    template <class TRequest> void Fail() {
        ::ServerError error;
        error.set_error("refused");
        Answer<TRequest>(error);
    }
    void Notice(const google::protobuf::Message& message);

    // The windows of that class on either layer, those paused beneath others too.
    template <class T> std::vector<Engine::Ref<T>> Windows() const {
        std::vector<Engine::Ref<T>> found;
        for (const auto& parent : {defaultLayer, criticalLayer})
            for (const auto& window : parent->template GetComponentsInChildren<T>(true))
                if (window) found.push_back(window);
        return found;
    }

    // The view models of that class whose windows became active, in order.
    template <class T> std::vector<std::shared_ptr<T>> OpenedModels() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& model : opened)
            if (auto typed = std::dynamic_pointer_cast<T>(model)) found.push_back(typed);
        return found;
    }

    std::function<void(TestContext&)> addSystems;
    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::Ref<Systems::ConnectionConfig> config;
    Engine::Ref<Engine::SceneObject> simulatorRoot;
    Engine::Ref<Systems::ComplexServerSimulator> root;
    std::shared_ptr<Systems::ConnectionSystem> connection;
    std::shared_ptr<ScriptedClient> client;
    std::shared_ptr<ScriptedOverlays> overlays;
    std::shared_ptr<Systems::ContentSystem> content;
    std::shared_ptr<Systems::MetagamePlayerSystem> players =
        std::make_shared<Systems::MetagamePlayerSystem>();
    std::shared_ptr<Model::PlayerModel> player;
    std::vector<std::function<void(ScriptedConductor&)>> registrations;
};

} // namespace Tarsk::Testing
