// The local context's rows, set-up and window change; the conductor's registrations; the play-test
// system's stored wave.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <typeindex>

#include "engine/app/Screen.h"
#include "engine/math/Rect.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/IAudioFacade.h"
#include "game/audio/IAudioSystem.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/IContentSystem.h"
#include "game/context/IApplicationSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/context/IResourceSystem.h"
#include "game/context/ISettingsSystem.h"
#include "game/context/IWebRequestSystem.h"
#include "game/context/LogSystem.h"
#include "game/context/Pool.h"
#include "game/context/SecondPassed.h"
#include "game/context/TemplateSystem.h"
#include "game/context/TimeSystem.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/input/InputSwitchView.h"
#include "game/rewards/IPriceSystem.h"
#include "game/rewards/IRewardSystem.h"
#include "game/ui/ITooltipSystem.h"
#include "game/ui/NotchSystem.h"
#include "game/ui/TooltipView.h"
#include "game/debug/ICustomerSupport.h"
#include "game/rewards/BoosterWindow.h"
#include "localgame/context/LocalGameTarskConductor.h"
#include "localgame/context/LocalMinigameInitializer.h"
#include "localgame/screens/DebugChangeWeaponView.h"
#include "localgame/screens/LocalLoadingView.h"
#include "localgame/screens/LocalSettingsView.h"
#include "localgame/screens/PreysGroupIndexSelectorView.h"
#include "localgame/tests/support/LocalGameFixture.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/IShootingSystem.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/tests/support/HuntFixture.h"
// Interfaces only: the local game never links the metagame; its keys are named to show they answer none.
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/systems/IAnalytics.h"
#include "metagame/systems/ILocationSystem.h"
#include "metagame/systems/ILureSystem.h"
#include "metagame/systems/IShopSystem.h"
#include "metagame/systems/ITutorialSystem.h"
#include "metagame/systems/IWeaponSystem.h"
#include "metagame/systems/events/IRankingSystem.h"

namespace Tarsk::LocalGame::Testing {
namespace {

template <class T> std::type_index Key() { return std::type_index(typeid(T)); }

class LocalContextTest : public LocalGameTest {
protected:
    // Scene 0's initializer with the local settings, started as the engine starts a scene's objects.
    Engine::Ref<LocalMinigameInitializer> StartInitializer() {
        auto scene = Engine::SceneObject::Create("LocalGame");
        scene->SetActive(false);
        auto initializer = scene->AddComponent<LocalMinigameInitializer>();
        initializer->settings = game;
        initializer->minigameSettings = huntSettings;
        initializer->localGameSettings = local;
        initializer->uiRoot = layer->transform();
        scene->SetActive(true);
        return initializer;
    }
};

TEST_F(LocalContextTest, CreateRegistersTheRowsInOrderAndCreatesOnlyTheLifeCycleRows) {
    Create();
    const std::vector<std::type_index> rows = {
        Key<Project::Settings::GameSettings>(), Key<LocalGameSettings>(), Key<Utils::Pool>(),
        Key<Systems::IContentSystem>(), Key<Systems::ILockitSystem>(), Key<Systems::LogSystem>(),
        Key<Systems::IAudioSystem>(), Key<Systems::IAudioFacade>(), Key<Systems::TemplateSystem>(),
        Key<Systems::ISettingsSystem>(), Key<Systems::IMinigame>(), Key<Systems::IResourceSystem>(),
        Key<Systems::IWebRequestSystem>(), Key<Systems::IApplicationSystem>(), Key<Systems::StopwatchSystem>(),
        Key<Systems::PlayTestSystem>(), Key<Systems::IWindowSystem>(), Key<IRewardSystem>(),
        Key<Systems::IPlayerSystem>(), Key<Systems::IBuffSystem>(), Key<Project::Code::MiniGame::IMinigameLauncher>(),
        Key<IPriceSystem>(), Key<Systems::ITooltipSystem>(), Key<Systems::TimeSystem>(), Key<Systems::NotchSystem>()};
    EXPECT_EQ(context->Keys(), rows);

    // The life-cycle rows were created with this context; the four rows by type only take no part.
    std::shared_ptr<IContext> self = context;
    int created = 0;
    for (const auto& key : rows) {
        auto system = std::dynamic_pointer_cast<Systems::System>(context->Get(key));
        if (!system) continue;
        EXPECT_EQ(system->Context(), self) << key.name();
        ++created;
    }
    EXPECT_EQ(created, 21);
    EXPECT_EQ(std::dynamic_pointer_cast<Systems::System>(context->Get(Key<Systems::StopwatchSystem>())), nullptr);

    // The nested hunt context answers for the hunt's systems; it shares the context's signal.
    auto hunt = context->Minigame();
    EXPECT_EQ(Get<Systems::LocationSystem>(), hunt->Get<Systems::LocationSystem>());
    EXPECT_EQ(Get<Systems::InputSystem>(), hunt->Get<Systems::InputSystem>());
    EXPECT_EQ(Get<Systems::IShootingSystem>(), hunt->Get<Systems::IShootingSystem>());
    EXPECT_NE(Get<Systems::LocationSystem>(), nullptr);
    EXPECT_EQ(hunt->Signals().Get<Systems::UxTransparencyChangedSignal>(),
              context->Signals().Get<Systems::UxTransparencyChangedSignal>());
    EXPECT_EQ(context->State(), Systems::System::SystemState::Created);
}

TEST_F(LocalContextTest, FramesBeforeResumeReachNothingAndInitEndsOnTheLoadingWindow) {
    Create();
    Engine::SceneObject::Create("Stepper")->AddComponent<ContextStepper>()->context = context;
    const Engine::Rect safeArea(10, 20, 1900, 1040);
    Engine::Screen::SetSafeArea(safeArea);
    auto notch = Get<Systems::NotchSystem>();
    Engine::Task<> init = context->Init();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted(); }));
    init.Result();
    EXPECT_EQ(context->State(), Systems::System::SystemState::Initialized);
    // The set-up's last step is the change to the loading window, whose flow then starts.
    EXPECT_TRUE(Engine::Object::FindObjectOfType<Views::LocalLoadingView>(true) ||
                Engine::Object::FindObjectOfType<Views::InputSwitchView>(true));
    // Not resumed: the frames so far reached no system (the notch system reads the screen each update).
    Frames(5);
    EXPECT_NE(context->State(), Systems::System::SystemState::Resumed);
    EXPECT_EQ(notch->SafeArena()->Value(), Engine::Rect(0, 0, 0, 0));
    context->Resume();
    Frames(1);
    EXPECT_EQ(notch->SafeArena()->Value(), safeArea);
    // The loading flow goes on to the main screen. Its content read runs on a worker thread, which must
    // not be left running when the test ends.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Mainscreen() != nullptr; })) << FailuresText();
}

TEST_F(LocalContextTest, AFailingSetUpLeavesTheContextUnresumedAndOpensNoWindow) {
    // The audio system's set-up (row 7) finds no global mixer.
    Engine::Assets::Unregister("GlobalAudioMixer");
    auto initializer = StartInitializer();
    auto started = initializer->LocalContext();
    ASSERT_TRUE(started);
    Engine::Screen::SetSafeArea(Engine::Rect(10, 20, 1900, 1040));
    Frames(30);

    using State = Systems::System::SystemState;
    EXPECT_EQ(started->State(), State::Created);
    auto state = [&](std::type_index key) {
        return std::dynamic_pointer_cast<Systems::System>(started->Get(key))->State();
    };
    // Each set-up ran after the one before it ended: those before the audio system's are done, the
    // ones after it never started.
    EXPECT_EQ(state(Key<Systems::IContentSystem>()), State::Initialized);
    EXPECT_EQ(state(Key<Systems::LogSystem>()), State::Initialized);
    EXPECT_EQ(state(Key<Systems::IAudioSystem>()), State::Created);
    EXPECT_EQ(state(Key<Systems::IAudioFacade>()), State::Created);
    EXPECT_EQ(state(Key<Systems::IWindowSystem>()), State::Created);
    EXPECT_EQ(state(Key<Systems::NotchSystem>()), State::Created);
    // No window, and no frame reached a system.
    EXPECT_EQ(layer->transform()->childCount(), 0);
    EXPECT_FALSE(Engine::Object::FindObjectOfType<Views::LocalLoadingView>(true));
    EXPECT_EQ(started->Get<Systems::NotchSystem>()->SafeArena()->Value(), Engine::Rect(0, 0, 0, 0));
    // The start is not awaited by anyone: its failure is reported as unobserved.
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);

    Engine::Object::Destroy(initializer->sceneObject());
    Frames(2);
}

TEST_F(LocalContextTest, ReloadLoadsSceneZeroOnce) {
    // The set-up fails at the audio system (as above), so the context stays quiet; the reload does not
    // depend on it.
    Engine::Assets::Unregister("GlobalAudioMixer");
    auto initializer = StartInitializer();
    Frames(3);
    Engine::UnobservedFailures::Clear();

    std::vector<int> loads;
    const Engine::Subscription watch = Engine::SceneManager::sceneLoaded().Subscribe(
        [&loads](Engine::Scene loaded, Engine::LoadSceneMode) { loads.push_back(loaded.buildIndex()); });
    initializer->Reload();
    Frames(2);
    EXPECT_EQ(loads, std::vector<int>{0});
}

TEST_F(LocalContextTest, NoMetagameKeyAnswersAnything) {
    Boot();
    // The metagame's keys, its systems' interfaces; none is registered here or in the nested hunt.
    const std::vector<std::type_index> keys = {
        Key<Systems::IConnectionSystem>(), Key<Systems::ILocationSystem>(), Key<Systems::ILureSystem>(),
        Key<Systems::IWeaponSystem>(),     Key<Systems::IShopSystem>(),     Key<Systems::IRankingSystem>(),
        Key<Systems::ITutorialSystem>(),   Key<Systems::IBoosterSystem>(),  Key<Systems::IAnalytics>(),
        Key<Systems::ICustomerSupport>()};
    for (const auto& key : keys) EXPECT_EQ(context->Get(key), nullptr) << key.name();
    // The local stand-ins answer for what both games share.
    EXPECT_TRUE(std::dynamic_pointer_cast<Systems::LocalBuffSystem>(Get<Systems::IBuffSystem>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<Systems::LocalMinigameLauncher>(
        Get<Project::Code::MiniGame::IMinigameLauncher>()));
}

TEST_F(LocalContextTest, ConductorRegistersTheHuntWindowsThenTheLocalOnesInOrder) {
    Create();
    auto conductors = context->CreateConductors();
    ASSERT_EQ(conductors.size(), 1u);
    auto conductor = std::dynamic_pointer_cast<LocalGameTarskConductor>(conductors.begin()->second);
    ASSERT_TRUE(conductor);
    EXPECT_EQ(conductors.begin()->first, ViewModels::WindowLayer::Default);
    conductor->Initialize();
    using R = LocalGameTarskConductor::Registration;
    const std::vector<R> golden = {
        {Engine::Type::Of<Views::MinigameSummaryView>(), "MinigameSummaryView.template"},
        {Engine::Type::Of<Project::Code::States::MinigameWindow>(), "MinigameWindow.template"},
        {Engine::Type::Of<Views::LocalLoadingView>(), "LoadingView.template"},
        {Engine::Type::Of<Views::InputSwitchView>(), "InputSwitch.template"},
        {Engine::Type::Of<Views::LocalMainscreenView>(), "MainscreenViewLocal.template"},
        {Engine::Type::Of<Views::PreysGroupIndexSelectorView>(), "ZombieGroupSizeSelector.template"},
        {Engine::Type::Of<Views::DebugChangeWeaponView>(), "DebugChangeWeapon.template"},
        {Engine::Type::Of<Views::LocalSettingsView>(), "SettingsViewLocal.template"},
        {Engine::Type::Of<Views::TooltipView>(), "BasicTooltipView.template"},
        {Engine::Type::Of<Views::TooltipAndIconView>(), "TooltipAndIconView.template"}};
    EXPECT_EQ(conductor->Registrations(), golden);
    // Every address has its embedded template, and each template holds its window's view.
    std::vector<std::string> addresses;
    for (const auto& r : golden) addresses.push_back(r.address);
    EXPECT_EQ(LocalWindowAddresses(), addresses);
    for (const auto& r : golden) {
        Engine::Task<ZEV::WindowManager::WindowRef> made = conductor->Create(r.window);
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return made.IsCompleted(); })) << r.address;
        auto window = made.Result();
        ASSERT_TRUE(window) << r.address;
        EXPECT_EQ(Engine::Type::Of(*window.object()), r.window) << r.address;
        Engine::Task<> destroyed = conductor->Destroy(window);
        Frames(1);
    }
}

TEST_F(LocalContextTest, TheWindowTemplatesLeaveTheirAddressesWhenUnregistered) {
    for (const auto& address : LocalWindowAddresses()) EXPECT_TRUE(Engine::Assets::IsRegistered(address)) << address;
    UnregisterLocalWindowTemplates();
    for (const auto& address : LocalWindowAddresses()) EXPECT_FALSE(Engine::Assets::IsRegistered(address)) << address;
}

TEST_F(LocalContextTest, TheWaveIndexIsZeroWithNothingStoredAndAStoredIndexSurvivesIntoAnotherProcess) {
    Create();
    auto playTest = Get<Systems::PlayTestSystem>();
    EXPECT_EQ(playTest->PreysGroupIndex()->Value(), 0);

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ktvr_localgame_prefs_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    Engine::Prefs::UseFile(file);
    playTest->ModifyGroupIndex(2);
    EXPECT_EQ(playTest->PreysGroupIndex()->Value(), 2);

    // A second process reads the same preferences file at creation.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Engine::Prefs::UseFile(file);
            auto fresh = std::make_shared<HuntTestContext>();
            auto system = std::make_shared<Systems::PlayTestSystem>();
            fresh->Add<Systems::PlayTestSystem>(system);
            fresh->Create(nullptr);
            std::exit(system->PreysGroupIndex()->Value());
        },
        ::testing::ExitedWithCode(2), "");
    Engine::Prefs::UseMemory();
    std::filesystem::remove(file);
}

} // namespace
} // namespace Tarsk::LocalGame::Testing
