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
    auto& signals = Signals();
    signals.Add<WeaponTraitUnlockedSignal>();
    signals.Add<WeaponTraitRerolledSignal>();
    signals.Add<Model::PlayerCurrencyAmountChanged>();
    signals.Add<Model::PlayerPreyTokenAmountChanged>();
    signals.Add<Model::PlayerWeaponTokenAmountChanged>();
    signals.Add<SecondPassed>();
    signals.Add<PlayerLoadedSignal>();
    signals.Add<ContentLoadedSignal>();
    signals.Add<EventTierAnchorUpdated>();
    signals.Add<UxTransparencyChangedSignal>();
    signals.Add<LevelUpSignal>();
    signals.Add<ViewModels::WindowOpenedSignal>();
    signals.Add<ToastHiddenSignal>();
    signals.Add<Model::XpGainedSignal>();
    signals.Add<ShowToastSignal>();
}

void Metagame::AddSystems() {
    auto& signals = Signals();
    auto self = std::dynamic_pointer_cast<IContext>(shared_from_this());
    std::shared_ptr<GameSettings> gameSettings = settings.Lock();
    if (!gameSettings) throw Engine::NullReferenceException("Metagame: the game settings are none");

    Add<GameSettings>(gameSettings);                                                             // 1
    Add<Utils::Pool>(std::make_shared<Utils::Pool>());                                           // 2
    Add<CrashReportSystem>(std::make_shared<CrashReportSystem>());                               // 3
    Add<IConnectionSystem>(std::make_shared<ConnectionSystem>(settings, serverSimulator));       // 4
    Add<IContentSystem>(std::make_shared<ContentSystem>());                                      // 5
    Add<ILockitSystem>(std::make_shared<LockitSystem>());                                        // 6
    Add<LogSystem>(std::make_shared<LogSystem>(gameSettings->log));       // 7
    Add<IRewardSystem>(std::make_shared<MetagameRewardSystem>());                                // 8
    Add<ILureSystem>(std::make_shared<LureSystem>(Get<IRewardSystem>()));                        // 9
    Add<TemplateSystem>(std::make_shared<TemplateSystem>());                                     // 10
    Add<IPlayerSystem>(std::make_shared<MetagamePlayerSystem>(                                   // 11
        signals.Get<Model::PlayerCurrencyAmountChanged>(), signals.Get<Model::PlayerPreyTokenAmountChanged>(),
        signals.Get<Model::PlayerWeaponTokenAmountChanged>(), signals.Get<PlayerLoadedSignal>()));
    Add<ISettingsSystem>(std::make_shared<SettingsSystem>(settings));                            // 12
    Add<IResourceSystem>(std::make_shared<ResourceSystem>());                                    // 13
    Add<IWebRequestSystem>(std::make_shared<WebRequestSystem>());                                // 14
    Add<IApplicationSystem>(std::make_shared<ApplicationSystem>());                              // 15
    WindowSystem::Conductors conductors;                                                         // 16
    conductors.insert({ViewModels::WindowLayer::Default, std::make_shared<MetagameTarskConductor>(self, uiRoot)});
    conductors.insert({ViewModels::WindowLayer::Critical, std::make_shared<CriticalTarskConductor>(self, uiRoot)});
    Add<IWindowSystem>(std::make_shared<WindowSystem>(conductors));
    Add<ILocationSystem>(std::make_shared<MetagameLocationSystem>(signals.Get<WeaponTraitUnlockedSignal>())); // 17
    Add<IBuffSystem>(std::make_shared<BuffSystem>());                                            // 18
    Add<Project::Code::MiniGame::IMinigameLauncher>(std::make_shared<Project::Code::Systems::MinigameLauncher>()); // 19
    Add<IPriceSystem>(std::make_shared<PriceSystem>(Get<IPlayerSystem>()));                      // 20
    Add<LevelUpSystem>(std::make_shared<LevelUpSystem>(Get<IWindowSystem>(), Get<IConnectionSystem>(), // 21
                                                       Get<IRewardSystem>()));
    Add<ITooltipSystem>(std::make_shared<TooltipSystem>(Get<IWindowSystem>(), Get<IContentSystem>(),    // 22
                                                        Get<ILockitSystem>()));
    Add<ITutorialSystem>(std::make_shared<TutorialSystem>());                                    // 23
    Add<IBoosterSystem>(std::make_shared<BoosterSystem>(Get<IContentSystem>(), Get<ILockitSystem>())); // 24
    minigame = std::make_shared<Minigame>(settings, minigameSettings,                            // 25
                                          signals.Get<UxTransparencyChangedSignal>());
    Add<IMinigame>(minigame);
    Add<IWeaponSystem>(std::make_shared<WeaponSystem>(                                           // 26
        Get<IContentSystem>(), Get<IPlayerSystem>(), Get<IRewardSystem>(), signals.Get<WeaponTraitUnlockedSignal>(),
        signals.Get<WeaponTraitRerolledSignal>()));
    Add<IRankingSystem>(std::make_shared<RankingSystem>());                                      // 27
    Add<IAudioSystem>(std::make_shared<AudioSystem>(*gameSettings));                            // 28
    Add<IAudioFacade>(std::make_shared<AudioFacade>(Get<IAudioSystem>(), *gameSettings));       // 29
    Add<IShopSystem>(std::make_shared<ShopSystem>());                                            // 30
    Add<IAnalytics>(std::make_shared<TarskAnalytics>());                                         // 31
    Add<TimeSystem>(std::make_shared<TimeSystem>(Get<ILockitSystem>(), signals.Get<SecondPassed>())); // 32
    Add<EventSystem>(std::make_shared<EventSystem>(                                              // 33
        std::make_shared<EventsModel>(), Get<IContentSystem>(), Get<IConnectionSystem>(), Get<IPlayerSystem>(),
        Get<IRewardSystem>(), signals.Get<SecondPassed>(), signals.Get<EventsUpdated>(), signals.Get<EventChanged>(),
        signals.Get<EventStarted>(), signals.Get<EventCompleted>(), signals.Get<EventEnded>(),
        signals.Get<EventTierAdded>(), signals.Get<EventTierChanged>(), signals.Get<EventTierClaimed>(),
        signals.Get<EventTierCompleted>(), signals.Get<EventTaskProgressChanged>(), signals.Get<EventTaskClaimed>(),
        signals.Get<EventTaskCompleted>(), signals.Get<EventLeaderboardClaimed>()));
    using Code::Metagame::Events::EventSystemNavigation;
    using Code::Metagame::Events::EventsLeaderboardSystem;
    Add<EventSystemNavigation>(std::make_shared<EventSystemNavigation>(                          // 34
        Get<EventSystem>(), Get<IPlayerSystem>(), Get<ILureSystem>()));
    Add<EventsLeaderboardSystem>(std::make_shared<EventsLeaderboardSystem>(Get<EventSystem>())); // 35
    Add<ServerSimulatorSystem>(std::make_shared<ServerSimulatorSystem>(serverSimulator));        // 36
    Add<EventSimulatorSystem>(std::make_shared<EventSimulatorSystem>(Get<EventSystem>(), serverSimulator)); // 37
    Add<NotchSystem>(std::make_shared<NotchSystem>());                                           // 38
    Add<Tarsk::System::AsynchronousMessageSystem>(std::make_shared<Tarsk::System::AsynchronousMessageSystem>()); // 39
    Add<ToastSystem>(std::make_shared<ToastSystem>());                                           // 40
    Add<ICustomerSupport>(std::make_shared<SupportDeskSystem>(supportEventSource, userCultureInfo)); // 41

    // A release build never reaches the development commands.
    if (gameSettings->isDev) AddDebugSystems();
}

void Metagame::AddDebugSystems() { Add<DebugCommandSystem>(std::make_shared<DebugCommandSystem>(settings)); }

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
