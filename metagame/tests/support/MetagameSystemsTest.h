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
#include "game/rewards/PriceNotAffordableView.h"
#include "game/rewards/PriceSystem.h"
#include "game/tests/player/PlayerTestSupport.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/screens/levelup/LevelUpView.h"
#include "metagame/screens/profile/PlayerProfileView.h"
#include "metagame/screens/shop/ShopView.h"
#include "metagame/screens/levelup/LevelUpTemplates.h"
#include "metagame/simulators/BaseServerSimulator.h"
#include "metagame/simulators/ComplexServerSimulator.h"
#include "metagame/simulators/ServerSimulatorSystem.h"
#include "metagame/systems/MetagamePlayerSystem.h"
#include "metagame/tests/support/ConnectionTestContext.h"
#include "metagame/tests/support/ScriptedClient.h"

namespace Tarsk::Testing {

class MetagameSystemsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ResetOnlineState();
        RegisterWindow<Views::LevelUpView>("ui/levelup", [] { return Views::BuildLevelUpTemplate(); });
        RegisterWindow<Views::PlayerProfileView>("ui/profile");
        RegisterWindow<Views::ShopView>("ui/shop");
        RegisterWindow<PriceNotAffordableView>("ui/not-affordable");
        settings = Engine::Object::Create<Project::Settings::GameSettings>();
        settings->isDev = true;
        settings->connection.maxMessagesInBuffer = 32;
        config = Engine::Object::Create<Systems::ConnectionConfig>();
        config->id = "systems-test";
        simulatorRoot = Engine::SceneObject::Create("Simulators");
        root = simulatorRoot->AddComponent<Systems::ComplexServerSimulator>();
    }
    void TearDown() override {
        if (context) {
            Engine::Task<> stopping = context->Stop();
            Engine::Application::Step(0.01f);
        }
        WindowTest::TearDown();
    }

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
    void Start() {
        connection = MakeConnection(
            [this](const Systems::ConnectionConfig&, int bufferSize) {
                auto made = std::make_shared<ScriptedClient>();
                made->outputBufferSize = bufferSize;
                client = made;
                return made;
            });
        context->addSignals = [](TestContext& c) { c.Signals().Add<Systems::ContentLoadedSignal>(); };
        WindowTest::Start(
            [this](Systems::WindowSystem::Conductors& given) {
                for (auto [layer, parent] : {std::pair{ViewModels::WindowLayer::Default, defaultLayer},
                                             std::pair{ViewModels::WindowLayer::Critical, criticalLayer}}) {
                    auto conductor = std::make_shared<ScriptedConductor>(parent->transform());
                    conductor->windows = [this](ScriptedConductor& c) {
                        c.RegisterWindow<BareWindow>("ui/bare");
                        for (const auto& registration : registrations)
                            registration(c);
                    };
                    given.insert({layer, conductor});
                }
            },
            [this](TestContext& c) {
                c.Add<Project::Settings::GameSettings>(settings.Lock());
                c.Add<Systems::IConnectionSystem>(connection);
                c.Add<Systems::ServerSimulatorSystem>(
                    std::make_shared<Systems::ServerSimulatorSystem>(root.Lock()));
                c.Add<Systems::IContentSystem>(content);
                c.Add<Systems::IPlayerSystem>(players);
                c.Add<IPriceSystem>(std::make_shared<PriceSystem>(players));
                if (addSystems) addSystems(c);
            });
        Engine::Task<> init = context->Init();
        auto loading = content->LoadLocal(PlayerTest::PackedText());
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted() && loading.IsCompleted(); }));
        init.Result();
        loading.Result();
    }

    // The connection system over the scripted clients; a fixture may make a derived one.
    virtual std::shared_ptr<Systems::ConnectionSystem> MakeConnection(Systems::ConnectionSystem::ClientFactory clients) {
        return std::make_shared<Systems::ConnectionSystem>(settings, root.Lock(), std::move(clients), overlays);
    }

    // Signs in with the reply; with `loadPlayer` the player system then holds the fixture's player.
    void SignIn(const ::LoginReply& reply = {}, bool loadPlayer = true) {
        Engine::Task<::LoginReply> connecting = connection->ConnectAsync(config);
        Frame();
        ASSERT_TRUE(client->AnswerNext<::LoginRequest>(reply));
        Frame();
        ASSERT_TRUE(connecting.IsCompletedSuccessfully());
        if (loadPlayer) {
            player = PlayerTest::LoadedPlayer();
            players->Load(player);
        }
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            Engine::Application::Step(0.01f);
    }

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
    void Notice(const google::protobuf::Message& message) {
        client->PushNotice(message);
        Frame();
    }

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
    std::shared_ptr<ScriptedOverlays> overlays = std::make_shared<ScriptedOverlays>();
    std::shared_ptr<Systems::ContentSystem> content = std::make_shared<Systems::ContentSystem>();
    std::shared_ptr<Systems::MetagamePlayerSystem> players =
        std::make_shared<Systems::MetagamePlayerSystem>();
    std::shared_ptr<Model::PlayerModel> player;
    std::vector<std::function<void(ScriptedConductor&)>> registrations;
};

} // namespace Tarsk::Testing
