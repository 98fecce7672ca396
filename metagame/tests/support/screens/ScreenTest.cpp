/*
 * Builds the world a screen test runs in and takes it down again. SetUp registers windows and
 * creates the scene objects; StartScreens then makes the hunt context, equips a hunter, fills the
 * launcher, and only after that starts the metagame context and signs in. HuntModel relies on what
 * StartScreens made, so it comes later. The stepping helpers move the engine forward in fixed
 * steps until a condition holds or the time is used up. TearDown first collects unobserved task
 * failures, then releases the hunt side, and leaves the rest to the base class.
 */
#include "metagame/tests/support/screens/ScreenTest.h"

#include "minigame/flow/MinigameWindow.h"
#include "minigame/flow/MinigameWindowContent.h"

namespace Tarsk::Testing {

// These doubles exist from construction, so a test can adjust them before StartScreens. The audio,
// level-up and connection systems are made later because they take settings, windows or a
// connection.
ScreenTest::ScreenTest()
    : lockit(std::make_shared<RecordingLockit>()), rewards(std::make_shared<RecordingRewards>()),
      weapons(std::make_shared<FakeWeaponSystem>()),
      locations(std::make_shared<FakeLocationSystem>("forest")),
      events(std::make_shared<Systems::EventSystem>()),
      messages(std::make_shared<System::AsynchronousMessageSystem>()),
      input(std::make_shared<Systems::InputSystem>(Project::Settings::InputSettings{})),
      shop(std::make_shared<Systems::ShopSystem>()), launcher(std::make_shared<ScriptedLauncher>()) {}

ScreenTest::~ScreenTest() = default;

std::vector<std::shared_ptr<IRewardModel>> RecordingRewards::InitialRewards() const {
    return {};
}

// A null reward is skipped, so the list holds ids of real rewards only.
void RecordingRewards::RegisterReward(std::shared_ptr<IRewardModel> reward) {
    if (reward) registered.push_back(reward->Id());
}

std::shared_ptr<IRewardModel> RecordingRewards::GetReward(std::int64_t) const {
    return nullptr;
}

Engine::Task<> RecordingRewards::Claim(std::int64_t id) {
    claimed.push_back(id);
    return {};
}

// Goes to `shown` alone: a test that expects a reward to be shown and claimed will not find its id
// in `claimed`.
Engine::Task<> RecordingRewards::ShowAndClaim(std::int64_t id) {
    shown.push_back(id);
    return {};
}

// The ids are appended one by one, so claiming 1 and then the batch 3, 4 leaves 1, 3, 4, the same
// as three single claims.
Engine::Task<> RecordingRewards::Claim(std::vector<std::int64_t> ids) {
    claimed.insert(claimed.end(), ids.begin(), ids.end());
    return {};
}

Engine::Task<> RecordingRewards::ShowAndClaim(std::vector<std::int64_t> ids) {
    shown.insert(shown.end(), ids.begin(), ids.end());
    return {};
}

// The base runs first because the lines below use its settings, content and canvas.
void ScreenTest::SetUp() {
    MetagameSystemsTest::SetUp();
    Utils::KTVRVirtualDevice::Initialize();
    RegisterScreenWindows();
    settings->connection.timeout = 5;
    ContentFixture{}.AddTo(*content);
    barrierObject = Engine::SceneObject::Create("Barrier");
    barrier = barrierObject->AddComponent<Controllers::BarrierController>();
    huntLayer = Engine::SceneObject::CreateUI("Hunt", canvas->transform());
}

void ScreenTest::TearDown() {
    // The flag is set at the very end of StartScreens, so a test that did not get through the
    // start is not judged by this check as well.
    if (checkFailures) {
        auto failures = Engine::UnobservedFailures::Take();
        std::string text;
        for (const auto& failure : failures) {
            // An exception_ptr can only be read by rethrowing it. The catch-all keeps a thrown
            // value of another type from leaving TearDown before the cleanup below.
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                text += "\n  ";
                text += e.what();
            } catch (...) {
                text += "\n  (not an exception)";
            }
        }
        EXPECT_TRUE(failures.empty()) << failures.size() << " unobserved task failure(s):" << text;
    }
    // The flows were built on the hunt context, so the launcher lets go of them before that
    // context is stopped.
    launcher->launched.clear();
    if (huntContext) {
        // The key has to be the interface the window system was added under in StartHuntContext,
        // not its concrete class.
        huntContext->Remove(std::type_index(typeid(Systems::IWindowSystem)));
        Engine::Task<> stopping = huntContext->Stop();
        Engine::Application::Step(0.01f);
    }
    MetagameSystemsTest::TearDown();
}

// Keeps the typed pointer for the test and returns the same object as the base type, so the
// recorded checks are those of the connection in use.
std::shared_ptr<Systems::ConnectionSystem>
ScreenTest::MakeConnection(Systems::ConnectionSystem::ClientFactory clients) {
    recordingConnection =
        std::make_shared<RecordingConnectionSystem>(settings, root.Lock(), std::move(clients), overlays);
    return recordingConnection;
}

void ScreenTest::StartScreens(const ::LoginReply& reply) {
    // Comes first because the launcher and HuntModel both take the hunt context made here.
    StartHuntContext();
    launcher->huntContext = huntContext;
    launcher->barrier = barrier;
    launcher->pool = std::make_shared<Utils::Pool>();
    hunter = std::make_shared<Model::PlayerModel>();
    auto weapon = Minigame::Testing::WeaponContent(Minigame::Testing::FixtureScoringSettings());
    hunter->AddWeapon(weapon);
    // The weapon must be equipped, not just added, since the controller below is given the value
    // of EquippedWeapon.
    hunter->ChangeWeapon(*weapon);
    launcher->hunter = hunter;
    weaponController =
        Engine::SceneObject::Create("Weapon")->AddComponent<Controllers::RaycastWeaponController>();
    weaponController->SetModel(hunter->EquippedWeapon()->Value());
    launcher->weaponController = weaponController;
    huntSettings = Engine::Object::Create<Project::Settings::MinigameSettings>();
    huntSettings->scoringViewSettings = Minigame::Testing::FixtureViewSettings();
    launcher->settings = huntSettings;
    // Stored now and run later, when the context gathers its systems; the settings, windows and
    // connection it names are read at that point, not here.
    addSystems = [this](TestContext& c) {
        c.Add<Systems::ILockitSystem>(lockit);
        audio = std::make_shared<RecordingAudioSystem>(*settings.Lock());
        c.Add<Systems::IAudioSystem>(audio);
        c.Add<IRewardSystem>(rewards);
        c.Add<Systems::IWeaponSystem>(weapons);
        c.Add<Systems::ILocationSystem>(locations);
        c.Add<Systems::EventSystem>(events);
        levelUps = std::make_shared<Systems::LevelUpSystem>(windows, connection, rewards);
        c.Add<Systems::LevelUpSystem>(levelUps);
        c.Add<System::AsynchronousMessageSystem>(messages);
        c.Add<Systems::InputSystem>(input);
        c.Add<Systems::LocationSystem>(hunting);
        c.Add<Project::Code::MiniGame::IMinigameLauncher>(launcher);
        c.Add<Systems::IShopSystem>(shop);
        // Runs after the kit's own systems are added, so a test has to set `moreSystems` before it
        // calls StartScreens.
        if (moreSystems) moreSystems(c);
    };
    Start();
    SignIn(reply);
    hunting->BarrierController = barrier;
    Content::Model::Locations::LocationContentModel current;
    current.id = "hunt_location";
    hunting->Current = current;
    secondPassed = context->Signals().Get<Systems::SecondPassed>();
    checkFailures = true;
}

void ScreenTest::LoadEvents(const std::vector<::EventInfo>& infos) {
    google::protobuf::RepeatedPtrField<::EventInfo> list;
    for (const auto& info : infos)
        *list.Add() = info;
    events->Load(list);
}

// Needs StartScreens to have run: hunter, context, settings and weapon controller are taken from
// the fixture.
std::shared_ptr<Model::MinigameModel> ScreenTest::HuntModel(int preyCount) {
    auto model = content->Content();
    auto barrierModel = std::make_shared<Model::BarrierModel>(1000);
    auto blackboard = std::make_shared<Model::PreyBlackboard>();
    blackboard->SetBarrier(barrierModel);
    auto preys = std::make_shared<std::vector<std::shared_ptr<Model::PreyModel>>>();
    for (const auto& [id, prey] : model->prey) {
        const int i = static_cast<int>(preys->size());
        if (i == preyCount) break;
        // The pointer aims at one map entry but shares ownership of the whole content, so the
        // record stays valid as long as a prey holds it.
        std::shared_ptr<const Content::Model::Animals::PreyContentModel> record(model, &prey);
        // The third prey, with i = 2, gets id 12, score 50 * 3 = 150 and 3 stars, and is not
        // primary.
        preys->push_back(std::make_shared<Model::PreyModel>(10 + i, record, 100.0f, 50 * (i + 1), i + 1,
                                                            i == 0, blackboard));
    }
    // Catches content with fewer prey than asked for, which would otherwise give a smaller hunt
    // without notice.
    EXPECT_EQ(static_cast<int>(preys->size()), preyCount);
    Model::MinigameModel::Args args;
    args.playerModel = hunter;
    args.waves.emplace_back(preys);
    args.barrierModel = barrierModel;
    args.preyBlackboard = blackboard;
    args.context = huntContext;
    args.settings = huntSettings;
    args.currentWeaponController = weaponController;
    return Model::MinigameModel::Create(std::move(args));
}

// Tests the condition before each step and once after the last, so one that already holds costs no
// step and one met by the final step still counts. `dt` must be above zero.
bool ScreenTest::RunUntil(const std::function<bool()>& done, float seconds, float dt) {
    // Adding 0.5 rounds to the nearest count: 10 s at 0.05 is 200 steps, even if the float
    // quotient lands just below 200.
    const int steps = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < steps; ++i) {
        if (done()) return true;
        Engine::Application::Step(dt);
    }
    return done();
}

// The condition is false throughout, so the full time passes: 1 s at 0.05 is 20 steps.
void ScreenTest::Seconds(float seconds, float dt) {
    RunUntil([] { return false; }, seconds, dt);
}

// Climbs from the item and puts each parent's name in front: "Label", then "Panel/Label". The root
// itself gives an empty path. Siblings with equal names share a path, so in States and Texts the
// later one replaces the earlier.
std::string ScreenTest::PathOf(const Engine::Ref<Engine::Transform>& item,
                               const Engine::Ref<Engine::Transform>& root) {
    std::string path;
    for (auto at = item; at && at != root; at = at->parent()) {
        std::string part = at->sceneObject()->name();
        if (!path.empty()) part += "/";
        path = part + path;
    }
    return path;
}

std::vector<std::exception_ptr> ScreenTest::TakeFailures() {
    return Engine::UnobservedFailures::Take();
}

void ScreenTest::StartHuntContext() {
    Project::Code::States::RegisterMinigameWindowTemplate();
    auto conductor = std::make_shared<ScriptedConductor>(huntLayer->transform());
    // The conductor arrives as a parameter instead of being captured, so the callback it stores
    // does not keep it alive in a cycle.
    conductor->windows = [](ScriptedConductor& c) {
        c.RegisterWindow<Project::Code::States::MinigameWindow>(
            Project::Code::States::MinigameWindowAddress());
    };
    Systems::WindowSystem::Conductors conductors;
    conductors.insert({ViewModels::WindowLayer::Default, conductor});
    huntWindows = std::make_shared<Systems::WindowSystem>(conductors);
    huntContext = std::make_shared<TestContext>();
    // Has to be set before Create and Init below, which bring the context up with these systems.
    huntContext->addSystems = [this](TestContext& c) {
        c.Add<Systems::IAudioFacade>(std::make_shared<RecordingAudioFacade>());
        c.Add<Systems::NotchSystem>(std::make_shared<Systems::NotchSystem>());
        c.Add<Systems::IWindowSystem>(huntWindows);
    };
    huntContext->Create(nullptr);
    Engine::Task<> init = huntContext->Init();
    // Init may need several frames, so the engine is stepped until the task is complete, and only
    // then is its result read.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted(); }));
    init.Result();
}

} // namespace Tarsk::Testing
