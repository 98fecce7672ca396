/*
 * Assembles the metagame's systems around a scripted client and takes them to a signed-in state
 * without a network. SetUp makes the settings and the simulator root, Start fills the context and
 * loads the content, and SignIn plays the login exchange. Windows, simulators and `addSystems`
 * must be in place before Start, and SignIn comes after it. Replies and notices are queued on
 * `client` and take effect when a frame is stepped.
 */
#include "metagame/tests/support/MetagameSystemsTest.h"

#include "game/rewards/PriceNotAffordableView.h"
#include "metagame/screens/levelup/LevelUpTemplates.h"
#include "metagame/screens/levelup/LevelUpView.h"
#include "metagame/screens/profile/PlayerProfileView.h"
#include "metagame/screens/shop/ShopView.h"

namespace Tarsk::Testing {

MetagameSystemsTest::MetagameSystemsTest()
    : overlays(std::make_shared<ScriptedOverlays>()), content(std::make_shared<Systems::ContentSystem>()) {}

MetagameSystemsTest::~MetagameSystemsTest() = default;

void MetagameSystemsTest::SetUp() {
    WindowTest::SetUp();
    ResetOnlineState();
    // Registration only adds to a list here; the conductors made in Start replay that list, each
    // for its own layer.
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

void MetagameSystemsTest::TearDown() {
    if (context) {
        // The task is held across one frame, so that stopping can go on in that frame before the
        // base fixture is torn down.
        Engine::Task<> stopping = context->Stop();
        Engine::Application::Step(0.01f);
    }
    WindowTest::TearDown();
}

void MetagameSystemsTest::Start() {
    // The factory stores what it makes in `client`. If the connection system asks for another
    // client, the tests talk to the newest one from then on.
    connection = MakeConnection([this](const Systems::ConnectionConfig&, int bufferSize) {
        auto made = std::make_shared<ScriptedClient>();
        made->outputBufferSize = bufferSize;
        client = made;
        return made;
    });
    context->addSignals = [](TestContext& c) { c.Signals().Add<Systems::ContentLoadedSignal>(); };
    WindowTest::Start(
        [this](Systems::WindowSystem::Conductors& given) {
            // Both layers get a conductor with the same windows, so a test can open any registered
            // class on either.
            for (auto [layer, parent] : {std::pair{ViewModels::WindowLayer::Default, defaultLayer},
                                         std::pair{ViewModels::WindowLayer::Critical, criticalLayer}}) {
                auto conductor = std::make_shared<ScriptedConductor>(parent->transform());
                // Captures the fixture, not a copy of the list, so `registrations` is read when
                // the callback runs.
                conductor->windows = [this](ScriptedConductor& c) {
                    c.RegisterWindow<BareWindow>("ui/bare");
                    for (const auto& registration : registrations)
                        registration(c);
                };
                given.insert({layer, conductor});
            }
        },
        [this](TestContext& c) {
            // The shared systems go in first and those of the test last, so the latter can rely on
            // the former being in the context.
            c.Add<Project::Settings::GameSettings>(settings.Lock());
            c.Add<Systems::IConnectionSystem>(connection);
            c.Add<Systems::ServerSimulatorSystem>(
                std::make_shared<Systems::ServerSimulatorSystem>(root.Lock()));
            c.Add<Systems::IContentSystem>(content);
            c.Add<Systems::IPlayerSystem>(players);
            // Built on the same `players` object that was added above, so prices are checked
            // against the player that SignIn loads.
            c.Add<IPriceSystem>(std::make_shared<PriceSystem>(players));
            if (addSystems) addSystems(c);
        });
    // Initialisation and content loading are both started before any frame is stepped, then
    // advance together until both are completed.
    Engine::Task<> init = context->Init();
    auto loading = content->LoadLocal(PlayerTest::PackedText());
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted() && loading.IsCompleted(); }));
    // IsCompleted does not tell success from failure, so the results are read as well.
    init.Result();
    loading.Result();
}

std::shared_ptr<Systems::ConnectionSystem>
MetagameSystemsTest::MakeConnection(Systems::ConnectionSystem::ClientFactory clients) {
    return std::make_shared<Systems::ConnectionSystem>(settings, root.Lock(), std::move(clients), overlays);
}

void MetagameSystemsTest::SignIn(const ::LoginReply& reply, bool loadPlayer) {
    // The first frame lets the login request reach the client, where AnswerNext can find it; the
    // second delivers the queued reply. Without the first there might be no request to answer.
    Engine::Task<::LoginReply> connecting = connection->ConnectAsync(config);
    Frame();
    ASSERT_TRUE(client->AnswerNext<::LoginRequest>(reply));
    Frame();
    ASSERT_TRUE(connecting.IsCompletedSuccessfully());
    // With `loadPlayer` false, `player` and the player system stay as they were, for tests of the
    // state before a player arrives.
    if (loadPlayer) {
        player = PlayerTest::LoadedPlayer();
        players->Load(player);
    }
}

// Each step is 0.01 s, so Frame(3) advances the application by 0.03 s.
void MetagameSystemsTest::Frame(int count) {
    for (int i = 0; i < count; ++i)
        Engine::Application::Step(0.01f);
}

void MetagameSystemsTest::Notice(const google::protobuf::Message& message) {
    // Needs a client, so it can be called only once the connection system has made one.
    client->PushNotice(message);
    Frame();
}

} // namespace Tarsk::Testing
