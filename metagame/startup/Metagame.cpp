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
#include "metagame/screens/ChooseServerView.h"
#include "metagame/screens/LoadingView.h"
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

// Every input a row takes is fetched once into a local, recorded, then handed to the constructor.
void Metagame::AddSystems() {
    auto& signals = Signals();
    auto self = std::dynamic_pointer_cast<IContext>(shared_from_this());
    std::shared_ptr<GameSettings> gameSettings = settings.Lock();
    if (!gameSettings) throw Engine::NullReferenceException("Metagame: the game settings are none");
    const GameSettings* given = gameSettings.get();

    Add<GameSettings>(gameSettings);                                                             // 1
    Add<Utils::Pool>(std::make_shared<Utils::Pool>());                                           // 2
    Add<CrashReportSystem>(std::make_shared<CrashReportSystem>());                               // 3
    Given<IConnectionSystem>(given, serverSimulator.get());                                      // 4
    auto connection = Add<IConnectionSystem>(std::make_shared<ConnectionSystem>(settings, serverSimulator));
    auto content = Add<IContentSystem>(std::make_shared<ContentSystem>());                       // 5
    auto lockit = Add<ILockitSystem>(std::make_shared<LockitSystem>());                          // 6
    Given<LogSystem>(&gameSettings->log);                                                        // 7
    Add<LogSystem>(std::make_shared<LogSystem>(gameSettings->log));
    auto rewards = Add<IRewardSystem>(std::make_shared<MetagameRewardSystem>());                 // 8
    Given<ILureSystem>(rewards.get());                                                           // 9
    auto lures = Add<ILureSystem>(std::make_shared<LureSystem>(rewards));
    Add<TemplateSystem>(std::make_shared<TemplateSystem>());                                     // 10
    auto currency = signals.Get<Model::PlayerCurrencyAmountChanged>();                           // 11
    auto preyTokens = signals.Get<Model::PlayerPreyTokenAmountChanged>();
    auto weaponTokens = signals.Get<Model::PlayerWeaponTokenAmountChanged>();
    auto playerLoaded = signals.Get<PlayerLoadedSignal>();
    Given<IPlayerSystem>(currency.get(), preyTokens.get(), weaponTokens.get(), playerLoaded.get());
    auto players = Add<IPlayerSystem>(
        std::make_shared<MetagamePlayerSystem>(currency, preyTokens, weaponTokens, playerLoaded));
    Given<ISettingsSystem>(given);                                                               // 12
    Add<ISettingsSystem>(std::make_shared<SettingsSystem>(settings));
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
    Given<ILocationSystem>(traitUnlocked.get());
    Add<ILocationSystem>(std::make_shared<MetagameLocationSystem>(traitUnlocked));
    Add<IBuffSystem>(std::make_shared<BuffSystem>());                                            // 18
    Add<Project::Code::MiniGame::IMinigameLauncher>(std::make_shared<Project::Code::Systems::MinigameLauncher>()); // 19
    Given<IPriceSystem>(players.get());                                                          // 20
    Add<IPriceSystem>(std::make_shared<PriceSystem>(players));
    Given<LevelUpSystem>(windows.get(), connection.get(), rewards.get());                        // 21
    Add<LevelUpSystem>(std::make_shared<LevelUpSystem>(windows, connection, rewards));
    Given<ITooltipSystem>(windows.get(), content.get(), lockit.get());                           // 22
    Add<ITooltipSystem>(std::make_shared<TooltipSystem>(windows, content, lockit));
    Add<ITutorialSystem>(std::make_shared<TutorialSystem>());                                    // 23
    Given<IBoosterSystem>(content.get(), lockit.get());                                          // 24
    Add<IBoosterSystem>(std::make_shared<BoosterSystem>(content, lockit));
    auto transparency = signals.Get<UxTransparencyChangedSignal>();                              // 25
    Given<IMinigame>(given, minigameSettings.Lock().get(), transparency.get());
    minigame = std::make_shared<Minigame>(settings, minigameSettings, transparency);
    Add<IMinigame>(minigame);
    auto traitRerolled = signals.Get<WeaponTraitRerolledSignal>();                               // 26
    Given<IWeaponSystem>(content.get(), players.get(), rewards.get(), traitUnlocked.get(), traitRerolled.get());
    Add<IWeaponSystem>(std::make_shared<WeaponSystem>(content, players, rewards, traitUnlocked, traitRerolled));
    Add<IRankingSystem>(std::make_shared<RankingSystem>());                                      // 27
    Given<IAudioSystem>(given);                                                                  // 28
    auto audio = Add<IAudioSystem>(std::make_shared<AudioSystem>(*gameSettings));
    Given<IAudioFacade>(audio.get(), given);                                                     // 29
    Add<IAudioFacade>(std::make_shared<AudioFacade>(audio, *gameSettings));
    Add<IShopSystem>(std::make_shared<ShopSystem>());                                            // 30
    Add<IAnalytics>(std::make_shared<TarskAnalytics>());                                         // 31
    auto secondPassed = signals.Get<SecondPassed>();                                             // 32
    Given<TimeSystem>(lockit.get(), secondPassed.get());
    Add<TimeSystem>(std::make_shared<TimeSystem>(lockit, secondPassed));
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
    Given<EventSystem>(eventsModel.get(), content.get(), connection.get(), players.get(), rewards.get(),
                       secondPassed.get(), updated.get(), changed.get(), started.get(), completed.get(), ended.get(),
                       tierAdded.get(), tierChanged.get(), tierClaimed.get(), tierCompleted.get(), taskProgress.get(),
                       taskClaimed.get(), taskCompleted.get(), leaderboardClaimed.get());
    auto events = Add<EventSystem>(std::make_shared<EventSystem>(
        eventsModel, content, connection, players, rewards, secondPassed, updated, changed, started, completed, ended,
        tierAdded, tierChanged, tierClaimed, tierCompleted, taskProgress, taskClaimed, taskCompleted,
        leaderboardClaimed));
    using Code::Metagame::Events::EventSystemNavigation;
    using Code::Metagame::Events::EventsLeaderboardSystem;
    Given<EventSystemNavigation>(events.get(), players.get(), lures.get());                     // 34
    Add<EventSystemNavigation>(std::make_shared<EventSystemNavigation>(events, players, lures));
    Given<EventsLeaderboardSystem>(events.get());                                                // 35
    Add<EventsLeaderboardSystem>(std::make_shared<EventsLeaderboardSystem>(events));
    Given<ServerSimulatorSystem>(serverSimulator.get());                                         // 36
    Add<ServerSimulatorSystem>(std::make_shared<ServerSimulatorSystem>(serverSimulator));
    auto complex = std::dynamic_pointer_cast<ComplexServerSimulator>(serverSimulator);          // 37
    Given<EventSimulatorSystem>(events.get(), complex.get());
    Add<EventSimulatorSystem>(std::make_shared<EventSimulatorSystem>(events, complex));
    Add<NotchSystem>(std::make_shared<NotchSystem>());                                           // 38
    Add<Tarsk::System::AsynchronousMessageSystem>(std::make_shared<Tarsk::System::AsynchronousMessageSystem>()); // 39
    Add<ToastSystem>(std::make_shared<ToastSystem>());                                           // 40
    Given<ICustomerSupport>(supportEventSource.Lock().get(), &userCultureInfo);                  // 41
    Add<ICustomerSupport>(std::make_shared<SupportDeskSystem>(supportEventSource, userCultureInfo));

    // A release build never reaches the development commands.
    if (gameSettings->isDev) AddDebugSystems();
}

void Metagame::AddDebugSystems() {
    Given<DebugCommandSystem>(settings.Lock().get());
    Add<DebugCommandSystem>(std::make_shared<DebugCommandSystem>(settings));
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
