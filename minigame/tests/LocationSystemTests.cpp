// The location system over a location scene built in code, and the radar panel.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/TextLabel.h"
#include "game/context/System.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/hunt/IMinigamePreySystem.h"
#include "game/player/IBuffSystem.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "messages/messages.pb.h"
#include "minigame/location/RadarController.h"
#include "minigame/prey/PreyController.h"
#include "minigame/location/ChannelSystem.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/tests/support/LocationFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Systems::MinigamePhase;

// Stands in for the real prey system under its interface. It records clear and prewarm calls in
// one list, so a test can check their order as well as their arguments.
class FakePreySystem : public Systems::IMinigamePreySystem {
public:
    std::vector<std::string> calls;
    bool fail = false;
    Engine::Task<> PrewarmAllCurrentLocationPreys(std::string locationId) override {
        calls.push_back("prewarm " + locationId);
        // The body is a coroutine, so the exception ends up in the returned task and not at the
        // call itself. The call is recorded before the throw and shows in the list even when it
        // fails.
        if (fail) throw Engine::InvalidOperationException("prewarm failed");
        co_return;
    }
    Ref<SceneObject> RentPreyObject(const std::string&) override { return {}; }
    void Clear() override { calls.push_back("clear"); }
};

// A test registers its scenes, calls Start to build the context and its systems, then loads
// locations with Load. The pointers to context, location, channels and input are null until Start
// has run.
class LocationSystemTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<GroundContext> context;
    std::shared_ptr<Systems::LocationSystem> location;
    std::shared_ptr<FakePreySystem> prey = std::make_shared<FakePreySystem>();
    std::shared_ptr<Systems::ChannelSystem> channels;
    std::shared_ptr<Systems::InputSystem> input;
    // With false the scene still has an object named Barrier, but it carries neither the tag nor
    // the controller.
    bool withBarrier = true;

    // The location scene: barrier, three channels, the rig, the camera controller with a camera per
    // phase, a manual brain, lighting data, and two lights and two cameras, one of each inactive.
    void RegisterScene(const std::string& name) {
        // The builder captures the fixture and reads withBarrier when it runs, so the flag has to
        // be set before the scene is built.
        Engine::SceneManager::AddBuildScene(name, [this] {
            auto barrier = SceneObject::Create("Barrier");
            if (withBarrier) {
                barrier->SetTag("Barrier");
                barrier->AddComponent<Controllers::BarrierController>();
            }
            for (int i = 0; i < 3; ++i) SceneObject::Create("Channel")->AddComponent<Controllers::ChannelController>();
            auto rig = SceneObject::Create("Rig");
            rig->AddComponent<Controllers::PlayerController>();
            auto cameraRig = SceneObject::Create("CameraRig");
            auto controller = cameraRig->AddComponent<Controllers::LocationCameraController>();
            controller->camera = cameraRig->AddComponent<Engine::Camera>();
            // The order matters to the tests: Preparation comes first, so cameras[0] is the one
            // expected to be active after a load and cameras[1], Stealth, is expected to be
            // inactive.
            for (auto phase : {MinigamePhase::Preparation, MinigamePhase::Stealth, MinigamePhase::Rush,
                               MinigamePhase::Cutscene, MinigamePhase::End})
            {
                // Every phase camera 5 above the rig: one update of the brain brings the rig there.
                auto vcam = SceneObject::Create("VCam", cameraRig->transform());
                // The phase cameras are children of the rig and move with it. Once the rig is at y
                // 5 they are at y 10, so a second update of the brain would find its target
                // further up.
                vcam->transform()->SetLocalPosition({0, 5, 0});
                controller->cameras.push_back({phase, vcam->AddComponent<Engine::VirtualCamera>()});
            }
            auto brain = cameraRig->AddComponent<Engine::CameraBrain>();
            // In manual mode the brain moves the camera when it is told to, so a changed camera
            // position after loading shows that some system asked for the update.
            brain->SetUpdateMethod(Engine::CameraBrainUpdateMethod::Manual);
            SceneObject::Create("Lighting")->AddComponent<Controllers::LightingData>();
            auto lights = SceneObject::Create("Lights");
            SceneObject::Create("Sun", lights->transform())->AddComponent<Engine::Light>();
            auto off = SceneObject::Create("Off", lights->transform());
            off->AddComponent<Engine::Light>();
            off->AddComponent<Engine::Camera>();
            // Being inactive is separate from the enabled flag of the light and camera on it. The
            // transparency test depends on that difference.
            off->SetActive(false);
        });
    }

    // Builds the settings first, because the systems take them in their constructors, then creates
    // and initialises the context. The numbers set here are the ones the load test looks for in
    // the camera model and on the camera.
    void Start() {
        Utils::KTVRVirtualDevice::Initialize();
        auto settings = Engine::Object::Create<Project::Settings::MinigameSettings>();
        settings->preparation.camera.cullingMask = 6;
        settings->input.baseFocalLength = 30;
        context = std::make_shared<GroundContext>();
        // The lambda captures the local settings by reference, so it may run only while Start is
        // still running. The pointers it stores are the fixture's own access to the systems, next
        // to the context's.
        context->addSystems = [&](GroundContext& c) {
            c.Add<Systems::IMinigamePreySystem>(prey);
            channels = c.Add<Systems::ChannelSystem>(std::make_shared<Systems::ChannelSystem>());
            input = c.Add<Systems::InputSystem>(std::make_shared<Systems::InputSystem>(settings->input));
            location = c.Add<Systems::LocationSystem>(std::make_shared<Systems::LocationSystem>(settings));
        };
        context->Create(nullptr);
        Engine::Task<> init = context->Init();
        Await(init);
        // Await just waits for the end; Result brings up a failure of the initialisation, so a
        // test does not go on with half-built systems.
        init.Result();
    }

    // Fills in the id and the asset bundle entry alone. The bundle name is the same for all
    // locations here; the scene name is what selects a registered scene.
    static Systems::LocationSystem::LocationContentModel Location(std::string id, std::string scene) {
        Systems::LocationSystem::LocationContentModel l;
        l.id = std::move(id);
        l.assetBundle = Content::Model::AssetBundleEntry("bundle", std::move(scene));
        return l;
    }

    // Waits for the task to end but does not throw when it failed. The caller decides: Result for
    // a load that must succeed, IsFaulted for one that must not.
    Engine::Task<> Load(std::string id, std::string scene) {
        Engine::Task<> task = location->LoadLocation(Location(std::move(id), std::move(scene)));
        Await(task);
        return task;
    }
};

// Follows one load from the settings to the announcement: the scene becomes active, its
// controllers are handed to the location system, the preys are prewarmed and the loaded event
// fires once.
TEST_F(LocationSystemTest, LoadHandsTheSceneOverAndAnnouncesItOnce) {
    RegisterScene("forest_scene");
    Start();
    int loaded = 0;
    location->loaded += [&] { ++loaded; };
    // The camera model has its values before a scene is loaded: mask 6 from the preparation
    // settings and 30 from the input settings' base focal length.
    EXPECT_EQ(location->CameraModel->CullingMask(), 6);
    EXPECT_EQ(location->CameraModel->PhaseModel(MinigamePhase::Rush)->Fov, 30);
    // Opened after Start, so the check at the end concerns the lines logged by the load.
    Engine::ScopedLogCapture log;
    Load("forest", "forest_scene").Result();

    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), location->LoadedScene());
    EXPECT_TRUE(location->PlayerController);
    EXPECT_TRUE(location->LightingData);
    EXPECT_EQ(location->PreySystem, prey);
    ASSERT_TRUE(location->CameraController);
    EXPECT_TRUE(location->BarrierController);
    EXPECT_EQ(channels->Channels().size(), 3u);
    EXPECT_EQ(location->CameraController->Camera()->transform()->position(), Engine::Vector3(0, 5, 0))
        << "the input system updates the brain once";
    // The mask has now travelled from the model to the scene's camera, which was built without one
    // being set.
    EXPECT_EQ(location->CameraController->Camera()->cullingMask(), 6);
    EXPECT_TRUE(location->CameraController->cameras[0].camera->sceneObject()->activeSelf());
    EXPECT_FALSE(location->CameraController->cameras[1].camera->sceneObject()->activeSelf());
    ASSERT_TRUE(location->Current);
    EXPECT_EQ(location->Current->id, "forest");
    // Old preys are cleared before the new ones are prewarmed, and the prewarm gets the location
    // id, forest, not the scene name.
    EXPECT_EQ(prey->calls, (std::vector<std::string>{"clear", "prewarm forest"}));
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

// The transparency signal is the parent context's, which outlives the hunt: a gone location system
// is no longer listed on it.
TEST_F(LocationSystemTest, AGoneSystemLeavesNoListenerOnTheSharedTransparencySignal) {
    RegisterScene("forest_scene");
    Start();
    auto signal = context->Signals().Get<Systems::UxTransparencyChangedSignal>();
    ASSERT_NE(signal, nullptr);
    EXPECT_EQ(signal->Count(), 1u);
    // The context and the fixture both hold a shared pointer to the location system. Both have to
    // let go before it is destroyed, which is why the reset follows.
    context->Remove(std::type_index(typeid(Systems::LocationSystem)));
    location.reset();
    EXPECT_EQ(signal->Count(), 0u);
    // With the list empty, a dispatch has to pass without reaching the destroyed system.
    signal->Dispatch(true);
}

TEST_F(LocationSystemTest, MissingBarrierIsLoggedOnceAndLoadingGoesOn) {
    // Set before the scene is registered and built, since the builder reads it.
    withBarrier = false;
    RegisterScene("bare_scene");
    Start();
    int loaded = 0;
    location->loaded += [&] { ++loaded; };
    Engine::ScopedLogCapture log;
    Load("bare", "bare_scene").Result();
    EXPECT_FALSE(location->BarrierController);
    // Comparing with a list of exactly one line shows that the message is not repeated and that no
    // other error comes with it.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  "Oh my, looks like you're loading a scene without a Barrier in it! That's unexpected!"}));
    EXPECT_EQ(loaded, 1);
}

// Fails a load at two stages. An unknown scene leaves Current and the camera controller unset; a
// failing prewarm comes later, when Current already names the new location. In both cases the
// loaded event stays silent, so listeners never hear of an incomplete load.
TEST_F(LocationSystemTest, FailuresStopBeforeTheAnnouncement) {
    RegisterScene("ok_scene");
    Start();
    int loaded = 0;
    location->loaded += [&] { ++loaded; };
    Engine::Task<> missing = Load("nowhere", "no_such_scene");
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_FALSE(location->Current);
    EXPECT_FALSE(location->CameraController);
    EXPECT_EQ(loaded, 0);

    // The same location system is used again, so this also shows that a failed load does not block
    // the next one.
    prey->fail = true;
    Engine::Task<> failing = Load("forest", "ok_scene");
    EXPECT_TRUE(failing.IsFaulted());
    ASSERT_TRUE(location->Current);
    EXPECT_EQ(location->Current->id, "forest");
    EXPECT_EQ(loaded, 0);
}

TEST_F(LocationSystemTest, TransparencySwitchesActiveCamerasAndLightsAndSecondLoadReplaces) {
    RegisterScene("first_scene");
    RegisterScene("second_scene");
    Start();
    location->OnUxTransparencyChanged(false); // nothing loaded: nothing to switch
    Load("first", "first_scene").Result();

    // Collects the components of one type from the whole scene, inactive objects included because
    // of the true argument. The tag argument carries the type, as a lambda called this way takes
    // its template type from what it is given.
    auto all = [](const Engine::Scene& scene, auto tag) {
        using T = typename decltype(tag)::type;
        std::vector<Ref<T>> out;
        for (const auto& root : scene.GetRootObjects())
            for (const auto& c : root->template GetComponentsInChildren<T>(true)) out.push_back(c);
        return out;
    };
    auto cameras = all(location->LoadedScene(), std::type_identity<Engine::Camera>());
    auto lights = all(location->LoadedScene(), std::type_identity<Engine::Light>());
    ASSERT_EQ(cameras.size(), 2u);
    ASSERT_EQ(lights.size(), 2u);
    location->OnUxTransparencyChanged(false);
    // Switching off touches components on active objects and leaves the others as they were. The
    // sun is active, so its light ends up disabled; the light on the inactive object stays
    // enabled.
    for (const auto& c : cameras) EXPECT_EQ(c->enabled(), !c->sceneObject()->activeInHierarchy());
    for (const auto& l : lights) EXPECT_EQ(l->enabled(), !l->sceneObject()->activeInHierarchy());
    location->OnUxTransparencyChanged(true);
    for (const auto& c : cameras) EXPECT_TRUE(c->enabled());
    for (const auto& l : lights) EXPECT_TRUE(l->enabled());

    auto firstController = location->CameraController;
    auto firstScene = location->LoadedScene();
    // A second load moves the location system's references and the active scene to the new one but
    // does not unload the first scene, which the checks below pin down.
    Load("second", "second_scene").Result();
    EXPECT_NE(location->LoadedScene(), firstScene);
    EXPECT_TRUE(firstScene.isLoaded());
    EXPECT_NE(location->CameraController, firstController);
    EXPECT_EQ(location->Current->id, "second");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), location->LoadedScene());
}

class FakeBuffSystem : public Systems::System, public virtual Systems::IBuffSystem {
public:
    std::int32_t radars = 0;
    void Load(std::shared_ptr<Model::IPlayerModel>) override {}
    void Consume() override {}
    Engine::Task<> Equip(::Buff) override { co_return; }
    Engine::Task<> Unequip(::Buff) override { co_return; }
    // Any other buff counts as 0, so a panel that asked for the wrong one would show 0 instead of
    // the amount set by the test.
    std::int32_t GetAmountOfBuff(::Buff buff) const override { return buff == ::RADAR ? radars : 0; }
    std::shared_ptr<const Content::Model::Mocks::BuffContentModel> GetContent(::Buff) const override { return {}; }
};

// The overrides count and do not call the base class, so a prey needs no HUD parts to be inspected
// in a test.
class CountingHud : public Controllers::PreyHUDController {
public:
    int inspected = 0;
    int notInspected = 0;
    void SetRadarInspected() override { ++inspected; }
    void SetNotRadarInspected() override { ++notInspected; }
};

// Builds the radar panel by hand over a context whose one added system is the fake buff system.
class RadarTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<GroundContext> context = std::make_shared<GroundContext>();
    std::shared_ptr<FakeBuffSystem> buffs = std::make_shared<FakeBuffSystem>();
    Ref<Controllers::RadarController> radar;

    void SetUp() override {
        EngineTest::SetUp();
        context->addSystems = [this](GroundContext& c) { c.Add<Systems::IBuffSystem>(buffs); };
        context->Create(nullptr);
        auto panel = SceneObject::CreateUI("Radar");
        radar = panel->AddComponent<Controllers::RadarController>();
        // The panel's references are filled in before Init is called, as the controller gets its
        // context and starts work there.
        radar->visibilityStateSwitch = panel->AddComponent<Views::StateSwitch::TarskStateSwitch>();
        radar->visibilityStateSwitch->data.states = ZEV::Base::SerializableList<std::string>({"visible", "hidden"});
        radar->remainingUses = SceneObject::CreateUI("Uses", panel->transform())->AddComponent<Engine::TextLabel>();
        radar->respawnButton = SceneObject::CreateUI("Respawn", panel->transform())->AddComponent<Views::TarskButton>();
        Engine::Task<> init = radar->Init(context);
        // Init has to finish without a frame passing. The assertion comes before Result, so an
        // unfinished task stops the setup here.
        ASSERT_TRUE(init.IsCompleted());
        init.Result();
    }

    std::pair<Ref<Controllers::PreyController>, Ref<CountingHud>> Prey() {
        auto object = SceneObject::Create("Prey");
        auto prey = object->AddComponent<Controllers::PreyController>();
        prey->hudController = object->AddComponent<CountingHud>();
        // The cast holds because the component stored in hudController one line above was created
        // as a CountingHud.
        return {prey, Ref<CountingHud>(static_cast<CountingHud*>(prey->hudController.get()))};
    }
    std::string State() const { return radar->visibilityStateSwitch->CurrentState().value_or(""); }
};

// While hidden, the panel ignores SetInspectedPrey altogether: no reference is kept and no HUD is
// told. While shown, looking away tells the last prey's HUD but keeps the reference.
TEST_F(RadarTest, InspectsOnlyWhileShownAndHidingClearsTheLook) {
    EXPECT_FALSE(radar->CurrentlyVisible());
    EXPECT_EQ(State(), "hidden");
    EXPECT_EQ(radar->LastInspectedPrey(), nullptr);

    auto [a, hudA] = Prey();
    radar->SetInspectedPrey(a);
    EXPECT_EQ(radar->LastInspectedPrey(), nullptr);
    EXPECT_EQ(hudA->inspected, 0);

    // Set before SetVisible, because the label is checked straight after that call with no frame
    // in between.
    buffs->radars = 2;
    radar->SetVisible(true);
    EXPECT_EQ(State(), "visible");
    EXPECT_EQ(radar->remainingUses->text(), "2");

    radar->SetInspectedPrey(a);
    EXPECT_EQ(radar->LastInspectedPrey(), a);
    EXPECT_EQ(hudA->inspected, 1);
    radar->SetInspectedPrey(nullptr);
    EXPECT_EQ(hudA->notInspected, 1);
    EXPECT_EQ(radar->LastInspectedPrey(), a) << "the reference stays";

    auto [b, hudB] = Prey();
    radar->SetInspectedPrey(b);
    radar->SetVisible(false);
    EXPECT_EQ(State(), "hidden");
    EXPECT_EQ(hudB->notInspected, 1);
    // Still 1 from the earlier look away: neither moving on to the second prey nor hiding the
    // panel tells the first HUD again.
    EXPECT_EQ(hudA->notInspected, 1);
}

// Covers the two ways the wait can end, both within the call that causes them and without a frame
// passing. A click completes it normally; cancelling the source ends a second, separate wait as
// cancelled.
TEST_F(RadarTest, RespawnWaitCompletesAtAClickAndEndsCancelledWithItsToken) {
    Engine::Task<> click = radar->ClickedRespawnAsync({});
    EXPECT_FALSE(click.IsCompleted());
    radar->respawnButton->Press();
    ASSERT_TRUE(click.IsCompleted());
    EXPECT_FALSE(click.IsCanceled());

    Engine::CancellationTokenSource source;
    Engine::Task<> cancelled = radar->ClickedRespawnAsync(source.Token());
    source.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
}

} // namespace
} // namespace Tarsk::Minigame::Testing
