#pragma once
// The screen test kit: a signed-in metagame context on the scripted client (MetagameSystemsTest) with
// what the screens read: the recording lockit ("[key]"), the recording audio system, the event and shop systems,
// the level-up system and the message queue, a recording reward system, the fake weapon and location
// systems, the hunt's input and location systems, and the scripted hunt launcher whose flows run in a
// hunt context of their own. The windows built in code (main screen, level-up, hunt summary) and bare
// windows for the screens the hub opens are registered with the conductors.
//
// Every test ends with no unobserved task failure unless it takes them (`TakeFailures`).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/tasks/Task.h"
#include "game/context/SecondPassed.h"
#include "game/input/KTVRVirtualDevice.h"
#include "game/rewards/IRewardSystem.h"
#include "game/ui/TarskStateSwitch.h"
#include "metagame/screens/events/EventsHubView.h"
#include "metagame/screens/levelup/LevelUpView.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/ranking/RankingScreenView.h"
#include "metagame/screens/shop/ShopView.h"
#include "metagame/screens/weapons/WeaponWindowView.h"
#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/screens/levelup/LevelUpTemplates.h"
#include "metagame/screens/main/MainscreenTemplates.h"
#include "metagame/systems/AsynchronousMessageSystem.h"
#include "metagame/systems/LevelUpAsynchronousMessage.h"
#include "metagame/systems/LevelUpSystem.h"
#include "metagame/systems/ShopSystem.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/tests/support/MetagameSystemsTest.h"
#include "metagame/tests/support/screens/ContentFixture.h"
#include "metagame/tests/support/screens/ScreenFakes.h"
#include "minigame/flow/MinigameSummaryContent.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/flow/MinigameWindowContent.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/flow/PreyModel.h"
#include "minigame/tests/support/HuntFixture.h"

namespace Tarsk::Testing {

// Records registrations, claims and shows; a show completes at once.
class RecordingRewards : public Systems::System, public IRewardSystem {
public:
    std::vector<std::int64_t> registered;
    std::vector<std::int64_t> claimed;
    std::vector<std::int64_t> shown;

    std::vector<std::shared_ptr<IRewardModel>> InitialRewards() const override { return {}; }
    void RegisterReward(std::shared_ptr<IRewardModel> reward) override {
        if (reward) registered.push_back(reward->Id());
    }
    std::shared_ptr<IRewardModel> GetReward(std::int64_t) const override { return nullptr; }
    Engine::Task<> Claim(std::int64_t id) override {
        claimed.push_back(id);
        return {};
    }
    Engine::Task<> ShowAndClaim(std::int64_t id) override {
        shown.push_back(id);
        return {};
    }
    Engine::Task<> Claim(std::vector<std::int64_t> ids) override {
        claimed.insert(claimed.end(), ids.begin(), ids.end());
        return {};
    }
    Engine::Task<> ShowAndClaim(std::vector<std::int64_t> ids) override {
        shown.insert(shown.end(), ids.begin(), ids.end());
        return {};
    }
};

class ScreenTest : public MetagameSystemsTest {
protected:
    void SetUp() override {
        MetagameSystemsTest::SetUp();
        Utils::KTVRVirtualDevice::Initialize();
        RegisterWindow<Views::MainscreenView>(Views::MainscreenAddress(), [] { return Views::BuildMainscreenTemplate(); });
        RegisterWindow<Views::MinigameSummaryView>(Project::Code::States::MinigameSummaryAddress(),
                                                   [] { return Project::Code::States::BuildMinigameSummaryTemplate(); });
        RegisterWindow<Views::ZombieAlbumView>("ui/album");
        RegisterWindow<Views::WeaponWindowView>("ui/weapons");
        RegisterWindow<Views::EventsHubView>("ui/events");
        RegisterWindow<Views::RankingScreenView>("ui/ranking");
        settings->connection.timeout = 5;
        ContentFixture{}.AddTo(*content);
        barrierObject = Engine::SceneObject::Create("Barrier");
        barrier = barrierObject->AddComponent<Controllers::BarrierController>();
        huntLayer = Engine::SceneObject::CreateUI("Hunt", canvas->transform());
    }

    void TearDown() override {
        if (checkFailures) {
            auto failures = Engine::UnobservedFailures::Take();
            std::string text;
            for (const auto& failure : failures) {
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
        launcher->launched.clear();
        if (huntContext) {
            huntContext->Remove(std::type_index(typeid(Systems::IWindowSystem)));
            Engine::Task<> stopping = huntContext->Stop();
            Engine::Application::Step(0.01f);
        }
        MetagameSystemsTest::TearDown();
    }

    std::shared_ptr<Systems::ConnectionSystem> MakeConnection(Systems::ConnectionSystem::ClientFactory clients) override {
        recordingConnection =
            std::make_shared<RecordingConnectionSystem>(settings, root.Lock(), std::move(clients), overlays);
        return recordingConnection;
    }

    // Starts the context with the screens' systems (then `moreSystems`) and signs in.
    void StartScreens(const ::LoginReply& reply = {}) {
        StartHuntContext();
        launcher->huntContext = huntContext;
        launcher->barrier = barrier;
        launcher->pool = std::make_shared<Utils::Pool>();
        hunter = std::make_shared<Model::PlayerModel>();
        auto weapon = Minigame::Testing::WeaponContent(Minigame::Testing::FixtureScoringSettings());
        hunter->AddWeapon(weapon);
        hunter->ChangeWeapon(*weapon);
        launcher->hunter = hunter;
        weaponController = Engine::SceneObject::Create("Weapon")->AddComponent<Controllers::RaycastWeaponController>();
        weaponController->SetModel(hunter->EquippedWeapon()->Value());
        launcher->weaponController = weaponController;
        huntSettings = Engine::Object::Create<Project::Settings::MinigameSettings>();
        huntSettings->scoringViewSettings = Minigame::Testing::FixtureViewSettings();
        launcher->settings = huntSettings;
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

    // Loads the events as the sign-in does.
    void LoadEvents(const std::vector<::EventInfo>& infos) {
        google::protobuf::RepeatedPtrField<::EventInfo> list;
        for (const auto& info : infos) *list.Add() = info;
        events->Load(list);
    }

    // A hunt model in the scripted hunts' context, with the first `preyCount` prey of the content
    // (id numbers from 10, scores 50, 100, ..., stars 1, 2, ..., the first primary) on a barrier of 1,000.
    std::shared_ptr<Model::MinigameModel> HuntModel(int preyCount) {
        auto model = content->Content();
        auto barrierModel = std::make_shared<Model::BarrierModel>(1000);
        auto blackboard = std::make_shared<Model::PreyBlackboard>();
        blackboard->SetBarrier(barrierModel);
        auto preys = std::make_shared<std::vector<std::shared_ptr<Model::PreyModel>>>();
        for (const auto& [id, prey] : model->prey) {
            const int i = static_cast<int>(preys->size());
            if (i == preyCount) break;
            std::shared_ptr<const Content::Model::Animals::PreyContentModel> record(model, &prey);
            preys->push_back(std::make_shared<Model::PreyModel>(10 + i, record, 100.0f, 50 * (i + 1), i + 1, i == 0, blackboard));
        }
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

    // Opens the main screen (a new view model when none is given) and runs frames until it is shown.
    Engine::Ref<Views::MainscreenView> OpenMainscreen(std::shared_ptr<ViewModels::MainscreenViewModel> model = {}) {
        if (!model) model = std::make_shared<ViewModels::MainscreenViewModel>(context);
        auto view = Add<Views::MainscreenView>(model);
        Frame();
        return view;
    }

    // Steps the virtual clock in steps of `dt` until `done` or `seconds` of game time have passed.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10, float dt = 0.05f) {
        const int steps = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < steps; ++i) {
            if (done()) return true;
            Engine::Application::Step(dt);
        }
        return done();
    }
    void Seconds(float seconds, float dt = 0.05f) {
        RunUntil([] { return false; }, seconds, dt);
    }

    // A view of the class made from its registered template under the canvas, set up with the model.
    template <class TView, class TModel> Engine::Ref<TView> Show(const std::string& address, TModel model) {
        Engine::Task<Engine::Ref<Engine::SceneObject>> making = Engine::Assets::InstantiateAsync(address, canvas->transform());
        EXPECT_TRUE(making.IsCompletedSuccessfully());
        auto view = making.Result()->template GetComponentInChildren<TView>(true);
        view->Setup(std::move(model));
        Frame();
        return view;
    }

    // The object's name and its parents' up to (not including) `root`, joined with "/".
    static std::string PathOf(const Engine::Ref<Engine::Transform>& item, const Engine::Ref<Engine::Transform>& root) {
        std::string path;
        for (auto at = item; at && at != root; at = at->parent()) {
            std::string part = at->sceneObject()->name();
            if (!path.empty()) part += "/";
            path = part + path;
        }
        return path;
    }
    // Each state switch's current state below the component's object, by path.
    template <class T> static std::map<std::string, std::string> States(const Engine::Ref<T>& under) {
        std::map<std::string, std::string> states;
        const auto root = under->transform();
        for (const auto& s : root->sceneObject()->template GetComponentsInChildren<Views::StateSwitch::TarskStateSwitch>(true))
            states[PathOf(s->transform(), root)] = s->CurrentState().value_or("<none>");
        return states;
    }
    // Each text below the component's object, by path.
    template <class T> static std::map<std::string, std::string> Texts(const Engine::Ref<T>& under) {
        std::map<std::string, std::string> texts;
        const auto root = under->transform();
        for (const auto& label : root->sceneObject()->template GetComponentsInChildren<Engine::TextLabel>(true))
            texts[PathOf(label->transform(), root)] = label->text();
        return texts;
    }

    // The unobserved failures so far, taken (the test expected them).
    std::vector<std::exception_ptr> TakeFailures() { return Engine::UnobservedFailures::Take(); }

    std::function<void(TestContext&)> moreSystems;
    std::shared_ptr<RecordingConnectionSystem> recordingConnection;
    std::shared_ptr<RecordingLockit> lockit = std::make_shared<RecordingLockit>();
    std::shared_ptr<RecordingAudioSystem> audio;
    std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();
    std::shared_ptr<FakeWeaponSystem> weapons = std::make_shared<FakeWeaponSystem>();
    std::shared_ptr<FakeLocationSystem> locations = std::make_shared<FakeLocationSystem>("forest");
    std::shared_ptr<Systems::EventSystem> events = std::make_shared<Systems::EventSystem>();
    std::shared_ptr<Systems::LevelUpSystem> levelUps;
    std::shared_ptr<System::AsynchronousMessageSystem> messages = std::make_shared<System::AsynchronousMessageSystem>();
    std::shared_ptr<Systems::InputSystem> input = std::make_shared<Systems::InputSystem>(Project::Settings::InputSettings{});
    std::shared_ptr<Systems::LocationSystem> hunting =
        std::make_shared<Systems::LocationSystem>(Engine::Ref<Project::Settings::MinigameSettings>());
    std::shared_ptr<Systems::ShopSystem> shop = std::make_shared<Systems::ShopSystem>();
    std::shared_ptr<ScriptedLauncher> launcher = std::make_shared<ScriptedLauncher>();
    std::shared_ptr<TestContext> huntContext;
    std::shared_ptr<Model::PlayerModel> hunter;
    Engine::Ref<Controllers::WeaponController> weaponController;
    Engine::Ref<Project::Settings::MinigameSettings> huntSettings;
    std::shared_ptr<Systems::WindowSystem> huntWindows;
    std::shared_ptr<Systems::SecondPassed> secondPassed;
    Engine::Ref<Engine::SceneObject> barrierObject;
    Engine::Ref<Controllers::BarrierController> barrier;
    Engine::Ref<Engine::SceneObject> huntLayer;
    bool checkFailures = false;

private:
    // The scripted hunts' own context: their model's notch and audio facade, and a window system whose
    // one layer shows the hunt window.
    void StartHuntContext() {
        Project::Code::States::RegisterMinigameWindowTemplate();
        auto conductor = std::make_shared<ScriptedConductor>(huntLayer->transform());
        conductor->windows = [](ScriptedConductor& c) {
            c.RegisterWindow<Project::Code::States::MinigameWindow>(Project::Code::States::MinigameWindowAddress());
        };
        Systems::WindowSystem::Conductors conductors;
        conductors.insert({ViewModels::WindowLayer::Default, conductor});
        huntWindows = std::make_shared<Systems::WindowSystem>(conductors);
        huntContext = std::make_shared<TestContext>();
        huntContext->addSystems = [this](TestContext& c) {
            c.Add<Systems::IAudioFacade>(std::make_shared<RecordingAudioFacade>());
            c.Add<Systems::NotchSystem>(std::make_shared<Systems::NotchSystem>());
            c.Add<Systems::IWindowSystem>(huntWindows);
        };
        huntContext->Create(nullptr);
        Engine::Task<> init = huntContext->Init();
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted(); }));
        init.Result();
    }
};

} // namespace Tarsk::Testing
