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
#include "metagame/systems/AsynchronousMessageSystem.h"
#include "metagame/systems/LevelUpAsynchronousMessage.h"
#include "metagame/systems/LevelUpSystem.h"
#include "metagame/systems/ShopSystem.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/tests/support/MetagameSystemsTest.h"
#include "metagame/tests/support/screens/ContentFixture.h"
#include "metagame/tests/support/screens/ScreenFakes.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/flow/PreyModel.h"
#include "minigame/tests/support/HuntFixture.h"

// The screens' window classes are declared only: a test source includes the windows it names, and
// the kit's header stays light for the many sources that include it.
namespace Tarsk::Views {
class MainscreenView;
}
namespace Tarsk::ViewModels {
class MainscreenViewModel;
}

namespace Tarsk::Testing {

// Records registrations, claims and shows; a show completes at once.
class RecordingRewards : public Systems::System, public IRewardSystem {
public:
    std::vector<std::int64_t> registered;
    std::vector<std::int64_t> claimed;
    std::vector<std::int64_t> shown;

    std::vector<std::shared_ptr<IRewardModel>> InitialRewards() const override;
    void RegisterReward(std::shared_ptr<IRewardModel> reward) override;
    std::shared_ptr<IRewardModel> GetReward(std::int64_t) const override;
    Engine::Task<> Claim(std::int64_t id) override;
    Engine::Task<> ShowAndClaim(std::int64_t id) override;
    Engine::Task<> Claim(std::vector<std::int64_t> ids) override;
    Engine::Task<> ShowAndClaim(std::vector<std::int64_t> ids) override;
};

class ScreenTest : public MetagameSystemsTest {
protected:
    ScreenTest();
    ~ScreenTest() override;

    void SetUp() override;

    void TearDown() override;

    std::shared_ptr<Systems::ConnectionSystem> MakeConnection(Systems::ConnectionSystem::ClientFactory clients) override;

    // Starts the context with the screens' systems (then `moreSystems`) and signs in.
    void StartScreens(const ::LoginReply& reply = {});

    // Loads the events as the sign-in does.
    void LoadEvents(const std::vector<::EventInfo>& infos);

    // A hunt model in the scripted hunts' context, with the first `preyCount` prey of the content
    // (id numbers from 10, scores 50, 100, ..., stars 1, 2, ..., the first primary) on a barrier of 1,000.
    std::shared_ptr<Model::MinigameModel> HuntModel(int preyCount);

    // Opens the main screen (a new view model when none is given) and runs frames until it is shown.
    Engine::Ref<Views::MainscreenView> OpenMainscreen(std::shared_ptr<ViewModels::MainscreenViewModel> model = {});

    // Steps the virtual clock in steps of `dt` until `done` or `seconds` of game time have passed.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10, float dt = 0.05f);
    void Seconds(float seconds, float dt = 0.05f);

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
    static std::string PathOf(const Engine::Ref<Engine::Transform>& item, const Engine::Ref<Engine::Transform>& root);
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
    std::vector<std::exception_ptr> TakeFailures();

    std::function<void(TestContext&)> moreSystems;
    std::shared_ptr<RecordingConnectionSystem> recordingConnection;
    std::shared_ptr<RecordingLockit> lockit;
    std::shared_ptr<RecordingAudioSystem> audio;
    std::shared_ptr<RecordingRewards> rewards;
    std::shared_ptr<FakeWeaponSystem> weapons;
    std::shared_ptr<FakeLocationSystem> locations;
    std::shared_ptr<Systems::EventSystem> events;
    std::shared_ptr<Systems::LevelUpSystem> levelUps;
    std::shared_ptr<System::AsynchronousMessageSystem> messages;
    std::shared_ptr<Systems::InputSystem> input;
    std::shared_ptr<Systems::LocationSystem> hunting =
        std::make_shared<Systems::LocationSystem>(Engine::Ref<Project::Settings::MinigameSettings>());
    std::shared_ptr<Systems::ShopSystem> shop;
    std::shared_ptr<ScriptedLauncher> launcher;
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
    // The screens' windows with the conductors, in the only sources of the kit that name their classes:
    // the main screen, the hunt summary and the album (ScreenWindows.cpp), then the screens the hub
    // opens (ScreenHubWindows.cpp).
    void RegisterScreenWindows();
    void RegisterHubWindows();
    // The scripted hunts' own context: their model's notch and audio facade, and a window system whose
    // one layer shows the hunt window.
    void StartHuntContext();
};

} // namespace Tarsk::Testing
