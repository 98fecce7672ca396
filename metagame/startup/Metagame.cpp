#include "metagame/startup/Metagame.h"

#include <locale>
#include <utility>
#include <vector>

#include "engine/app/SystemInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/audio/AudioFacade.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/GlobalAudioContent.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/ContentSystem.h"
#include "game/context/ApplicationSystem.h"
#include "game/context/CrashReportSystem.h"
#include "game/context/LockitSystem.h"
#include "game/context/LogSystem.h"
#include "game/context/PlayerLoadedSignal.h"
#include "game/context/Pool.h"
#include "game/context/ResourceSystem.h"
#include "game/context/SecondPassed.h"
#include "game/context/TemplateSystem.h"
#include "game/context/TimeSystem.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/context/WebRequestSystem.h"
#include "game/debug/DebugCommandSystem.h"
#include "game/debug/SupportDeskSystem.h"
#include "game/input/KTVRVirtualDevice.h"
#include "game/player/PlayerModel.h"
#include "game/rewards/BoosterWindow.h"
#include "game/rewards/PriceSystem.h"
#include "game/ui/NotchSystem.h"
#include "game/ui/ToastSignals.h"
#include "game/ui/ToastSystem.h"
#include "game/ui/TooltipSystem.h"
#include "game/ui/WindowOpenedSignal.h"
#include "game/ui/WindowSystem.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/screens/server/ChooseServerView.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/simulators/EventSimulatorSystem.h"
#include "metagame/simulators/ServerSimulatorSystem.h"
#include "metagame/startup/MetagameConductors.h"
#include "metagame/systems/AsynchronousMessageSystem.h"
#include "metagame/systems/BuffSystem.h"
#include "metagame/systems/LevelUpSignal.h"
#include "metagame/systems/LevelUpSystem.h"
#include "metagame/systems/LureSystem.h"
#include "metagame/systems/MinigameLauncher.h"
#include "metagame/systems/MetagameLocationSystem.h"
#include "metagame/systems/MetagamePlayerSystem.h"
#include "metagame/systems/MetagameRewardSystem.h"
#include "metagame/systems/ShopSystem.h"
#include "metagame/systems/TarskAnalytics.h"
#include "metagame/systems/TutorialSystem.h"
#include "metagame/systems/WeaponSystem.h"
#include "metagame/systems/WeaponTraitUnlockedSignal.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/systems/events/EventSystemNavigation.h"
#include "metagame/systems/events/EventsLeaderboardSystem.h"
#include "metagame/systems/events/RankingSystem.h"
#include "minigame/location/SettingsSystem.h"

namespace Tarsk::Systems {

namespace {

using Project::Settings::GameSettings;

std::string CurrentRegion() {
    // The invariant culture for every later formatting and parsing of the process.
    std::locale::global(std::locale::classic());
    return Engine::SystemInfo::regionCode();
}

} // namespace

Metagame::Metagame(Engine::Ref<GameSettings> settings, Engine::Ref<Project::Settings::MinigameSettings> minigameSettings,
                   Engine::Ref<Engine::Transform> uiRoot, Engine::Ref<SupportDeskEventSource> supportEventSourceTemplate,
                   std::shared_ptr<IServerSimulator> serverSimulator)
    : settings(std::move(settings)), minigameSettings(std::move(minigameSettings)), uiRoot(std::move(uiRoot)),
      serverSimulator(std::move(serverSimulator)), userCultureInfo(CurrentRegion()) {
    Engine::Time::SetTargetFrameRate(60);
    // What the systems' set-ups expect of the process: the hunt's virtual input device layout and the
    // game's authored audio (mixer and source templates).
    Utils::KTVRVirtualDevice::Initialize();
    Code::Audio::RegisterGlobalAudioAssets();
    if (this->settings && this->settings->eventSystem) Engine::Object::Instantiate(this->settings->eventSystem);
    if (supportEventSourceTemplate) supportEventSource = Engine::Object::Instantiate(supportEventSourceTemplate);
    // Failures of forgotten tasks are logged and the game goes on.
    Engine::UnobservedFailures::SetLogging(true);
}

void Metagame::AddSignals() {
    AddSignal<WeaponTraitUnlockedSignal>();
    AddSignal<WeaponTraitRerolledSignal>();
    AddSignal<Model::PlayerCurrencyAmountChanged>();
    AddSignal<Model::PlayerPreyTokenAmountChanged>();
    AddSignal<Model::PlayerWeaponTokenAmountChanged>();
    AddSignal<SecondPassed>();
    AddSignal<PlayerLoadedSignal>();
    AddSignal<ContentLoadedSignal>();
    AddSignal<EventTierAnchorUpdated>();
    AddSignal<UxTransparencyChangedSignal>();
    AddSignal<LevelUpSignal>();
    AddSignal<ViewModels::WindowOpenedSignal>();
    AddSignal<ToastHiddenSignal>();
    AddSignal<Model::XpGainedSignal>();
    AddSignal<ShowToastSignal>();
}

// Every input a row takes is fetched once into a local; AddGiven records what it hands the constructor.
void Metagame::AddSystems() {
    auto& signals = Signals();
    auto self = std::dynamic_pointer_cast<IContext>(shared_from_this());
    std::shared_ptr<GameSettings> gameSettings = settings.Lock();
    if (!gameSettings) throw Engine::NullReferenceException("Metagame: the game settings are none");
    const GameSettings* given = gameSettings.get();

    Add<GameSettings>(gameSettings);                                                             // 1
    Add<Utils::Pool>(std::make_shared<Utils::Pool>());                                           // 2
    Add<CrashReportSystem>(std::make_shared<CrashReportSystem>());                               // 3
    auto connection = AddGiven<IConnectionSystem, ConnectionSystem>(settings, serverSimulator);   // 4
    auto content = Add<IContentSystem>(std::make_shared<ContentSystem>());                       // 5
    auto lockit = Add<ILockitSystem>(std::make_shared<LockitSystem>());                          // 6
    AddGiven<LogSystem, LogSystem>(gameSettings->log);                                            // 7
    auto rewards = Add<IRewardSystem>(std::make_shared<MetagameRewardSystem>());                 // 8
    auto lures = AddGiven<ILureSystem, LureSystem>(rewards);                                      // 9
    Add<TemplateSystem>(std::make_shared<TemplateSystem>());                                     // 10
    auto currency = signals.Get<Model::PlayerCurrencyAmountChanged>();                           // 11
    auto preyTokens = signals.Get<Model::PlayerPreyTokenAmountChanged>();
    auto weaponTokens = signals.Get<Model::PlayerWeaponTokenAmountChanged>();
    auto playerLoaded = signals.Get<PlayerLoadedSignal>();
    auto players =
        AddGiven<IPlayerSystem, MetagamePlayerSystem>(currency, preyTokens, weaponTokens, playerLoaded);
    AddGiven<ISettingsSystem, SettingsSystem>(settings);                                          // 12
    Add<IResourceSystem>(std::make_shared<ResourceSystem>());                                    // 13
    Add<IWebRequestSystem>(std::make_shared<WebRequestSystem>());                                // 14
    Add<IApplicationSystem>(std::make_shared<ApplicationSystem>());                              // 15
    auto defaultLayer = std::make_shared<MetagameTarskConductor>(self, uiRoot);                  // 16
    auto criticalLayer = std::make_shared<CriticalTarskConductor>(self, uiRoot);
    WindowSystem::Conductors conductors;
    conductors.insert({ViewModels::WindowLayer::Default, defaultLayer});
    conductors.insert({ViewModels::WindowLayer::Critical, criticalLayer});
    Given<IWindowSystem>(defaultLayer.get(), criticalLayer.get());
    auto windows = Add<IWindowSystem>(std::make_shared<WindowSystem>(conductors));
    auto traitUnlocked = signals.Get<WeaponTraitUnlockedSignal>();                               // 17
    AddGiven<ILocationSystem, MetagameLocationSystem>(traitUnlocked);
    Add<IBuffSystem>(std::make_shared<BuffSystem>());                                            // 18
    Add<Project::Code::MiniGame::IMinigameLauncher>(std::make_shared<Project::Code::Systems::MinigameLauncher>()); // 19
    AddGiven<IPriceSystem, PriceSystem>(players);                                                 // 20
    AddGiven<LevelUpSystem, LevelUpSystem>(windows, connection, rewards);                         // 21
    AddGiven<ITooltipSystem, TooltipSystem>(windows, content, lockit);                            // 22
    Add<ITutorialSystem>(std::make_shared<TutorialSystem>());                                    // 23
    AddGiven<IBoosterSystem, BoosterSystem>(content, lockit);                                     // 24
    auto transparency = signals.Get<UxTransparencyChangedSignal>();                              // 25
    Given<IMinigame>(given, minigameSettings.Lock().get(), transparency.get());
    minigame = std::make_shared<Minigame>(settings, minigameSettings, transparency);
    Add<IMinigame>(minigame);
    auto traitRerolled = signals.Get<WeaponTraitRerolledSignal>();                               // 26
    AddGiven<IWeaponSystem, WeaponSystem>(content, players, rewards, traitUnlocked, traitRerolled);
    Add<IRankingSystem>(std::make_shared<RankingSystem>());                                      // 27
    auto audio = AddGiven<IAudioSystem, AudioSystem>(*gameSettings);                              // 28
    AddGiven<IAudioFacade, AudioFacade>(audio, *gameSettings);                                    // 29
    Add<IShopSystem>(std::make_shared<ShopSystem>());                                            // 30
    Add<IAnalytics>(std::make_shared<TarskAnalytics>());                                         // 31
    auto secondPassed = signals.Get<SecondPassed>();                                             // 32
    AddGiven<TimeSystem, TimeSystem>(lockit, secondPassed);
    auto eventsModel = std::make_shared<EventsModel>();                                          // 33
    auto updated = signals.Get<EventsUpdated>();
    auto changed = signals.Get<EventChanged>();
    auto started = signals.Get<EventStarted>();
    auto completed = signals.Get<EventCompleted>();
    auto ended = signals.Get<EventEnded>();
    auto tierAdded = signals.Get<EventTierAdded>();
    auto tierChanged = signals.Get<EventTierChanged>();
    auto tierClaimed = signals.Get<EventTierClaimed>();
    auto tierCompleted = signals.Get<EventTierCompleted>();
    auto taskProgress = signals.Get<EventTaskProgressChanged>();
    auto taskClaimed = signals.Get<EventTaskClaimed>();
    auto taskCompleted = signals.Get<EventTaskCompleted>();
    auto leaderboardClaimed = signals.Get<EventLeaderboardClaimed>();
    auto events = AddGiven<EventSystem, EventSystem>(
        eventsModel, content, connection, players, rewards, secondPassed, updated, changed, started, completed, ended,
        tierAdded, tierChanged, tierClaimed, tierCompleted, taskProgress, taskClaimed, taskCompleted,
        leaderboardClaimed);
    using Code::Metagame::Events::EventSystemNavigation;
    using Code::Metagame::Events::EventsLeaderboardSystem;
    AddGiven<EventSystemNavigation, EventSystemNavigation>(events, players, lures);               // 34
    AddGiven<EventsLeaderboardSystem, EventsLeaderboardSystem>(events);                           // 35
    AddGiven<ServerSimulatorSystem, ServerSimulatorSystem>(serverSimulator);                      // 36
    auto complex = std::dynamic_pointer_cast<ComplexServerSimulator>(serverSimulator);          // 37
    AddGiven<EventSimulatorSystem, EventSimulatorSystem>(events, complex);
    Add<NotchSystem>(std::make_shared<NotchSystem>());                                           // 38
    Add<Tarsk::System::AsynchronousMessageSystem>(std::make_shared<Tarsk::System::AsynchronousMessageSystem>()); // 39
    Add<ToastSystem>(std::make_shared<ToastSystem>());                                           // 40
    AddGiven<ICustomerSupport, SupportDeskSystem>(supportEventSource, userCultureInfo);           // 41

    // A release build never reaches the development commands.
    if (gameSettings->isDev) AddDebugSystems();
}

void Metagame::AddDebugSystems() {
    AddGiven<DebugCommandSystem, DebugCommandSystem>(settings);
}

Engine::Task<> Metagame::InitImpl() {
    co_await Context::InitImpl();
    co_await StartFlow();
}

void Metagame::ReloadImpl() {
    Context::ReloadImpl();
    Engine::SceneManager::LoadScene(ReloadScene);
}

Engine::Task<> Metagame::StartFlow() {
    using ViewModels::ConnectionConfigModel;
    std::vector<std::shared_ptr<ConnectionConfigModel>> models;
    for (const auto& config : settings->connection.configs)
        models.push_back(std::make_shared<ConnectionConfigModel>(config));
    auto self = std::dynamic_pointer_cast<IContext>(shared_from_this());
    std::shared_ptr<IWindowSystem> windows = Get<IWindowSystem>();
    if (settings->isDev) {
        auto model = std::make_shared<ViewModels::ChooseServerViewModel>(self, std::move(models));
        co_await windows->ChangeWindow<Views::ChooseServerView>(model);
    } else {
        auto defaultModel = std::make_shared<ConnectionConfigModel>(settings->connection.defaultConfig);
        auto model = std::make_shared<ViewModels::LoadingViewModel>(self, std::move(defaultModel));
        co_await windows->ChangeWindow<Views::LoadingView>(model);
    }
}

} // namespace Tarsk::Systems
