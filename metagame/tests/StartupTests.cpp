// The metagame's start-up: its table of systems, the first screen, the frame gate, the conductors'
// windows, reload and shut-down, and the shipped scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <locale>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/timer/TimerManager.h"
#include "engine/app/Resources.h"
#include "engine/app/SystemInfo.h"
#include "engine/assets/Assets.h"
#include "engine/time/Time.h"
#include "game/audio/IAudioFacade.h"
#include "game/audio/IAudioSystem.h"
#include "game/content/IContentSystem.h"
#include "game/context/CrashReportSystem.h"
#include "game/context/IApplicationSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/context/IResourceSystem.h"
#include "game/context/ISettingsSystem.h"
#include "game/context/IWebRequestSystem.h"
#include "game/context/LogSystem.h"
#include "game/context/Pool.h"
#include "game/context/TemplateSystem.h"
#include "game/context/TimeSystem.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/debug/DebugCommandSystem.h"
#include "game/debug/ICustomerSupport.h"
#include "game/input/InputSwitchView.h"
#include "game/player/IBuffSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/rewards/BoosterWindow.h"
#include "game/rewards/ClaimRewardsWindow.h"
#include "game/rewards/IPriceSystem.h"
#include "game/rewards/IRewardSystem.h"
#include "game/rewards/PriceNotAffordableView.h"
#include "game/tests/ContextFixtures.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/ErrorView.h"
#include "game/ui/ITooltipSystem.h"
#include "game/ui/IWindowSystem.h"
#include "game/ui/NotchSystem.h"
#include "game/ui/ToastSystem.h"
#include "game/ui/ToastView.h"
#include "game/ui/TooltipView.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/screens/ChooseServerView.h"
#include "metagame/screens/ConnectionIssuesView.h"
#include "metagame/screens/EventRankingScreenView.h"
#include "metagame/screens/EventsHubView.h"
#include "metagame/screens/LevelUpView.h"
#include "metagame/screens/LoadingView.h"
#include "metagame/screens/MainscreenView.h"
#include "metagame/screens/PlayerProfileView.h"
#include "metagame/screens/RankingScreenView.h"
#include "metagame/screens/SettingsView.h"
#include "metagame/screens/ShopItemPreviewView.h"
#include "metagame/screens/ShopView.h"
#include "metagame/screens/WeaponTraitRerollView.h"
#include "metagame/screens/WeaponTraitSelectTargetView.h"
#include "metagame/screens/WeaponWindowView.h"
#include "metagame/screens/ZombieAlbumView.h"
#include "metagame/simulators/BaseServerSimulator.h"
#include "metagame/simulators/ComplexServerSimulator.h"
#include "metagame/simulators/EventSimulatorSystem.h"
#include "metagame/simulators/ServerSimulatorSystem.h"
#include "metagame/startup/GameScene.h"
#include "metagame/startup/Metagame.h"
#include "metagame/startup/MetagameConductors.h"
#include "metagame/startup/MetagameInitializer.h"
#include "metagame/systems/AsynchronousMessageSystem.h"
#include "metagame/systems/IAnalytics.h"
#include "metagame/systems/ILocationSystem.h"
#include "metagame/systems/ILureSystem.h"
#include "metagame/systems/IShopSystem.h"
#include "metagame/systems/ITutorialSystem.h"
#include "metagame/systems/IWeaponSystem.h"
#include "metagame/systems/LevelUpSystem.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/systems/events/EventSystemNavigation.h"
#include "metagame/systems/events/EventsLeaderboardSystem.h"
#include "metagame/systems/events/IRankingSystem.h"
#include "minigame/flow/IMinigame.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/flow/MinigameWindowContent.h"

using namespace Tarsk;
using namespace Tarsk::Testing;
using SystemState = Systems::System::SystemState;

namespace {

// The metagame with a probe before its table and one after it, and its first screen traced.
class ProbedMetagame : public Systems::Metagame {
public:
    using Metagame::Metagame;

    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::shared_ptr<ScriptedSystem> first = std::make_shared<ScriptedSystem>("first", trace);
    std::shared_ptr<ScriptedSystem> last = std::make_shared<ScriptedSystem>("last", trace);

protected:
    void AddSystems() override {
        Add<IService>(first);
        Metagame::AddSystems();
        Add<IOtherService>(last);
    }
    Engine::Task<> StartFlow() override {
        trace->push_back("StartFlow");
        co_await Metagame::StartFlow();
        trace->push_back("StartFlow.done");
    }
};

class TestInitializer : public MetagameInitializer {
public:
    // Frames the first probe's set-up takes, for the next initializer to wake.
    static inline int firstInitFrames = 0;
    std::shared_ptr<ProbedMetagame> Probed() const { return std::dynamic_pointer_cast<ProbedMetagame>(Metagame()); }
    ENGINE_DERIVED_FIELDS(TestInitializer, MetagameInitializer)

protected:
    std::shared_ptr<Systems::Metagame> MakeMetagame(std::shared_ptr<Systems::IServerSimulator> simulator) override {
        auto made = std::make_shared<ProbedMetagame>(settings, minigameSettings, uiRoot, supportEventSource,
                                                     std::move(simulator));
        made->first->initFrames = firstInitFrames;
        return made;
    }
};

std::string WithExtension(const std::string& base) {
    std::string address = base;
    address += Engine::Assets::templateExtension;
    return address;
}

class StartupTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::UnobservedFailures::Clear();
        Systems::BaseServerSimulator::ResetCountersForTests();
        settings = Engine::Object::Create<Project::Settings::GameSettings>();
        for (const char* id : {"alpha", "beta"}) {
            auto config = Engine::Object::Create<Systems::ConnectionConfig>();
            config->id = id;
            settings->connection.configs.push_back(config);
        }
        auto fallback = Engine::Object::Create<Systems::ConnectionConfig>();
        fallback->id = "production";
        fallback->port = 9400;
        settings->connection.defaultConfig = fallback;
        settings->debug.debugLogManager = Engine::SceneObject::Create("Console")->AddComponent<Engine::DebugConsole>();
        minigameSettings = Engine::Object::Create<Project::Settings::MinigameSettings>();
        root = Engine::SceneObject::Create("Simulators")->AddComponent<Systems::ComplexServerSimulator>();
        Window<Views::LoadingView>("LoadingView");
        Window<Views::ChooseServerView>("ChooseServerView");
    }
    void TearDown() override {
        if (metagame && metagame->State() != SystemState::Stopped) {
            Engine::Task<> stopping = metagame->Stop();
            Frames(1);
        }
        metagame.reset();
        TestInitializer::firstInitFrames = 0;
        Engine::UnobservedFailures::SetLogging(false);
        UiTest::TearDown();
    }

    template <class TWindow> void Window(const std::string& base) {
        Engine::Assets::RegisterTemplate(WithExtension(base), [] {
            auto object = Engine::SceneObject::CreateUI("Window");
            object->AddComponent<TWindow>();
            return object;
        });
    }

    std::shared_ptr<Systems::Metagame> Make(std::shared_ptr<Systems::IServerSimulator> simulator = {}) {
        metagame = std::make_shared<Systems::Metagame>(settings, minigameSettings, canvas->transform(),
                                                       Engine::Ref<Systems::SupportDeskEventSource>(),
                                                       simulator ? simulator : root.Lock());
        return metagame;
    }

    // The initializer of a scene object woken once its values are set.
    Engine::Ref<TestInitializer> Initializer() {
        auto object = Engine::SceneObject::Create("Game");
        object->SetActive(false);
        auto initializer = object->AddComponent<TestInitializer>();
        initializer->settings = settings;
        initializer->minigameSettings = minigameSettings;
        initializer->uiRoot = canvas->transform();
        initializer->serverSimulator = root;
        object->SetActive(true);
        metagame = initializer->Metagame();
        return initializer;
    }

    template <class TWindow> static Engine::Ref<TWindow> Shown() { return Engine::Object::FindObjectOfType<TWindow>(); }

    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::Ref<Project::Settings::MinigameSettings> minigameSettings;
    Engine::Ref<Systems::ComplexServerSimulator> root;
    std::shared_ptr<Systems::Metagame> metagame;
};

template <class... T> std::vector<std::type_index> KeysOf() { return {std::type_index(typeid(T))...}; }

TEST_F(StartupTest, TheContextHoldsTheTableInOrderAndTheDebugSystemOnlyInDevelopment) {
    using namespace Tarsk::Systems;
    using Code::Metagame::Events::EventSystemNavigation;
    using Code::Metagame::Events::EventsLeaderboardSystem;
    const std::vector<std::type_index> table =
        KeysOf<Project::Settings::GameSettings, Utils::Pool, CrashReportSystem, IConnectionSystem, IContentSystem,
               ILockitSystem, LogSystem, IRewardSystem, ILureSystem, TemplateSystem, IPlayerSystem, ISettingsSystem,
               IResourceSystem, IWebRequestSystem, IApplicationSystem, IWindowSystem, ILocationSystem, IBuffSystem,
               Project::Code::MiniGame::IMinigameLauncher, IPriceSystem, LevelUpSystem, ITooltipSystem,
               ITutorialSystem, IBoosterSystem, IMinigame, IWeaponSystem, IRankingSystem, IAudioSystem,
               IAudioFacade, IShopSystem, IAnalytics, TimeSystem, EventSystem, EventSystemNavigation,
               EventsLeaderboardSystem, ServerSimulatorSystem, EventSimulatorSystem, NotchSystem,
               Tarsk::System::AsynchronousMessageSystem, ToastSystem, ICustomerSupport>();
    ASSERT_EQ(table.size(), 41u);
    for (bool isDev : {false, true}) {
        SCOPED_TRACE(isDev ? "isDev" : "release");
        settings->isDev = isDev;
        Engine::SystemInfo::SetRegionCode("DE");
        Engine::Time::SetTargetFrameRate(30);
        auto made = Make();
        EXPECT_EQ(made->userCultureInfo, "DE");
        EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
        EXPECT_EQ(std::locale().name(), "C");
        made->Create(nullptr);

        std::vector<std::type_index> expected = table;
        if (isDev) expected.push_back(std::type_index(typeid(DebugCommandSystem)));
        EXPECT_EQ(made->Keys(), expected);
        EXPECT_EQ(made->Get<DebugCommandSystem>() != nullptr, isDev);

        // Row 25 is kept, and lends the hunt the metagame's transparency signal.
        ASSERT_TRUE(made->minigame);
        EXPECT_EQ(made->Get<IMinigame>(), made->minigame);
        EXPECT_EQ(made->minigame->Signals().Get<UxTransparencyChangedSignal>(),
                  made->Signals().Get<UxTransparencyChangedSignal>());
        // Rows 36 and 37 get the initializer's simulator; the event system starts from a new model.
        EXPECT_EQ(made->Get<EventSimulatorSystem>()->ServerSimulatorRoot(), root.Lock());
        EXPECT_TRUE(made->Get<EventSystem>()->Events().empty());
        EXPECT_EQ(made->Get<Project::Settings::GameSettings>(), settings.Lock());
        Engine::Task<> stopping = made->Stop();
        Frames(1);
        metagame.reset();
    }
}

TEST_F(StartupTest, ARootThatIsNotAComplexSimulatorLeavesTheEventSimulatorWithoutOne) {
    auto made = Make(std::make_shared<Systems::InertServerSimulator>());
    made->Create(nullptr);
    EXPECT_EQ(made->Get<Systems::EventSimulatorSystem>()->ServerSimulatorRoot(), nullptr);
}

TEST_F(StartupTest, TheLoadingScreenComesFirstAndFramesReachTheSystemsOnlyOnceResumed) {
    Engine::Assets::SetDelayFrames(WithExtension("LoadingView"), 3);
    TestInitializer::firstInitFrames = 2;
    auto initializer = Initializer();
    auto probed = initializer->Probed();
    ASSERT_TRUE(probed);
    // Awake created it and started the set-ups, one after the other.
    EXPECT_EQ(probed->State(), SystemState::Created);
    EXPECT_EQ(*probed->trace, (Trace{"first.Init"}));
    Frames(1);
    EXPECT_EQ(*probed->trace, (Trace{"first.Init"})) << "the next set-up waits for this one";
    for (int frame = 0; frame < 20 && probed->trace->back() != "StartFlow"; ++frame)
        Frames(1);
    EXPECT_EQ(*probed->trace, (Trace{"first.Init", "first.Initialized", "last.Init", "last.Initialized", "StartFlow"}));

    int waited = 0;
    while (probed->State() != SystemState::Resumed && waited < 10) {
        EXPECT_EQ(probed->first->updates, 0);
        EXPECT_EQ(probed->last->updates, 0);
        Frames(1);
        ++waited;
    }
    ASSERT_EQ(probed->State(), SystemState::Resumed);
    EXPECT_GE(waited, 3) << "the first window came 3 frames late";
    EXPECT_EQ(probed->trace->back(), "last.Resume");
    const int updates = probed->last->updates;
    Frames(4);
    EXPECT_EQ(probed->first->updates, updates + 4);
    EXPECT_EQ(probed->last->updates, updates + 4);

    auto loading = Shown<Views::LoadingView>();
    ASSERT_TRUE(loading);
    ASSERT_TRUE(loading->Model());
    EXPECT_EQ(loading->Model()->Config()->Data()->id, "production");
    EXPECT_EQ(loading->Model()->Config()->Data()->port, 9400);
    EXPECT_NE(loading->Model()->Config()->Data(), settings->connection.defaultConfig) << "a copy";
    EXPECT_EQ(Engine::Assets::Stats(WithExtension("ChooseServerView")).loads, 0);
    EXPECT_FALSE(Shown<Views::ChooseServerView>());
}

TEST_F(StartupTest, DevelopmentBuildsOpenTheServerChoiceWithTheConfigurationsInOrder) {
    settings->isDev = true;
    auto probed = Initializer()->Probed();
    for (int frame = 0; frame < 20 && probed->State() != SystemState::Resumed; ++frame)
        Frames(1);
    ASSERT_EQ(probed->State(), SystemState::Resumed);
    auto choice = Shown<Views::ChooseServerView>();
    ASSERT_TRUE(choice);
    ASSERT_TRUE(choice->Model());
    std::vector<std::string> ids;
    for (const auto& model : choice->Model()->Configs())
        ids.push_back(model->Data()->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_FALSE(Shown<Views::LoadingView>());
}

TEST_F(StartupTest, AFailingFirstWindowChangeLeavesTheMetagameUnresumedAndLogged) {
    Engine::Assets::SetFailure(WithExtension("LoadingView"),
                               std::make_exception_ptr(Engine::InvalidOperationException("no loading window")));
    auto probed = Initializer()->Probed();
    Frames(20);
    EXPECT_EQ(probed->State(), SystemState::Created) << "Init ends with StartFlow, so it never completed";
    EXPECT_EQ(probed->first->updates, 0);
    EXPECT_EQ(probed->trace->back(), "StartFlow");
    bool logged = false;
    for (auto type : {Engine::LogType::Error, Engine::LogType::Warning, Engine::LogType::Log, Engine::LogType::Exception})
        for (const auto& line : log.Messages(type)) {
            logged = logged || line.find("no loading window") != std::string::npos;
        }
    EXPECT_TRUE(logged);
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 1u);
}

struct Golden {
    std::string view;
    std::string address;
    bool operator==(const Golden&) const = default;
};
template <class T> Golden Row(const std::string& base) { return {Engine::Type::Of<T>().Name(), WithExtension(base)}; }

std::vector<Golden> Read(const RecordingTarskConductor& conductor) {
    std::vector<Golden> rows;
    for (const auto& r : conductor.Registrations())
        rows.push_back({r.view.Name(), r.address});
    return rows;
}

TEST_F(StartupTest, TheConductorsRegisterTheirWindowsInOrder) {
    using namespace Tarsk::Views;
    auto made = Make();
    auto main = std::make_shared<MetagameTarskConductor>(made, canvas->transform());
    EXPECT_FALSE(Engine::Assets::IsRegistered(Project::Code::States::MinigameWindowAddress()));
    main->Initialize();
    EXPECT_EQ(Read(*main),
              (std::vector<Golden>{
                  Row<ChooseServerView>("ChooseServerView"), Row<LoadingView>("LoadingView"),
                  Row<InputSwitchView>("InputSwitch"), Row<MainscreenView>("MainscreenView"),
                  Row<ZombieAlbumView>("ZombieAlbumView"), Row<LevelUpView>("LevelUpView"),
                  Row<ClaimRewardsView>("ClaimRewardsView"), Row<WeaponWindowView>("WeaponView"),
                  Row<WeaponTraitRerollView>("WeaponTraitRerollView"),
                  Row<WeaponTraitSelectTargetView>("WeaponTraitSelectTarget"),
                  Row<PriceNotAffordableView>("PriceNotAffordable"), Row<PlayerProfileView>("PlayerProfileView"),
                  Row<SettingsView>("SettingsView"), Row<TooltipView>("BasicTooltipView"),
                  Row<RankingScreenView>("RankingScreenView"), Row<BoosterView>("BoosterView"),
                  Row<ShopView>("ShopView"), Row<EventsHubView>("EventsHubView"),
                  Row<EventRankingScreenView>("EventRanksView"), Row<TooltipAndIconView>("TooltipAndIconView"),
                  Row<ShopItemPreviewView>("ShopOfferPackDetailView")}));
    // The hunt's windows come from the base first; the hunt window's template is now there.
    EXPECT_TRUE(Engine::Assets::IsRegistered(Project::Code::States::MinigameWindowAddress()));

    auto critical = std::make_shared<CriticalTarskConductor>(made, canvas->transform());
    const std::vector<Golden> criticalRows{Row<ToastView>("ToastView"),
                                           Row<ConnectionIssuesView>("InternetConnectionIssuesView"),
                                           Row<ErrorView>("DefaultPopupView")};
    EXPECT_EQ(Read(*critical), criticalRows) << "at construction";
    critical->Initialize();
    EXPECT_EQ(Read(*critical), criticalRows);
}

TEST_F(StartupTest, TheHuntWindowsOpenOnTheDefaultLayerOnly) {
    auto made = Make();
    auto main = std::make_shared<MetagameTarskConductor>(made, canvas->transform());
    auto critical = std::make_shared<CriticalTarskConductor>(made, canvas->transform());
    main->Initialize();
    critical->Initialize();
    const auto window = Engine::Type::Of<Project::Code::States::MinigameWindow>();
    Engine::Task<ZEV::WindowManager::WindowRef> onDefault = main->Create(window);
    Engine::Task<ZEV::WindowManager::WindowRef> onCritical = critical->Create(window);
    Frames(1);
    EXPECT_TRUE(onDefault.IsCompletedSuccessfully());
    EXPECT_TRUE(onCritical.IsFaulted());
}

TEST_F(StartupTest, ReloadRunsEveryReloadStepThenLoadsGameOnceAndDestroyingStopsInOrder) {
    auto initializer = Initializer();
    auto probed = initializer->Probed();
    for (int frame = 0; frame < 20 && probed->State() != SystemState::Resumed; ++frame)
        Frames(1);
    ASSERT_EQ(probed->State(), SystemState::Resumed);
    auto trace = probed->trace;
    int loads = 0;
    Engine::SceneManager::AddBuildScene("Game", [&] {
        ++loads;
        trace->push_back("load Game");
    });
    trace->clear();
    initializer->Reload();
    Frames(2);
    ASSERT_GE(trace->size(), 2u);
    EXPECT_EQ((Trace{(*trace)[0], (*trace)[1]}), (Trace{"first.Reload", "last.Reload"}));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "load Game"), 1);
    // The load destroys the initializer, which stops every system in table order.
    auto firstStop = std::find(trace->begin(), trace->end(), "first.Stop");
    auto lastStop = std::find(trace->begin(), trace->end(), "last.Stop");
    ASSERT_NE(lastStop, trace->end());
    EXPECT_LT(firstStop, lastStop);
    EXPECT_EQ(probed->State(), SystemState::Stopped);
}

TEST_F(StartupTest, TheShippedSceneHoldsTheInitializerItsSimulatorsAndATimerManager) {
    Engine::Resources::SetRoot(std::string(KTVR_SOURCE_DIR) + "/assets");
    const int index = AddGameScene();
    EXPECT_EQ(Engine::SceneManager::sceneCountInBuildSettings(), index + 1);
    Engine::SceneManager::LoadScene("Game");
    auto initializer = Engine::Object::FindObjectOfType<MetagameInitializer>();
    ASSERT_TRUE(initializer);
    EXPECT_TRUE(initializer->settings);
    EXPECT_TRUE(initializer->uiRoot);
    ASSERT_TRUE(initializer->Metagame()) << "started on waking";
    metagame = initializer->Metagame();
    auto simulators = initializer->serverSimulator->sceneObject()->GetComponent<Systems::ComplexServerSimulator>();
    ASSERT_TRUE(simulators);
    EXPECT_EQ(simulators->Simulators().size(), 0u) << "every member disabled";
    EXPECT_EQ(simulators->transform()->childCount(), 4);
    EXPECT_TRUE(Engine::Object::FindObjectOfType<ZEV::Timer::TimerManager>());
    Engine::Resources::SetRoot("");
}

} // namespace
