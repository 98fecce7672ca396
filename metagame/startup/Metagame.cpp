/*
 * Brings up the online game's root context and opens its first screen. The constructor readies the
 * process (locale, frame rate, input device, audio), while the signals and the debug system are
 * supplied through overrides of the base context. Once the base's set-up has been awaited, the
 * start flow asks the window system for either the server choice or the loading screen. A reload
 * runs the base's reload and then loads the game scene again.
 */
#include "metagame/startup/Metagame.h"

#include <locale>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/SystemInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/audio/GlobalAudioContent.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/context/PlayerLoadedSignal.h"
#include "game/context/SecondPassed.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/debug/DebugCommandSystem.h"
#include "game/input/KTVRVirtualDevice.h"
#include "game/player/PlayerModel.h"
#include "game/ui/IWindowSystem.h"
#include "game/ui/ToastSignals.h"
#include "game/ui/WindowOpenedSignal.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/screens/loading/LoadingViewModel.h"
#include "metagame/screens/server/ChooseServerView.h"
#include "metagame/screens/server/ChooseServerViewModel.h"
#include "metagame/systems/LevelUpSignal.h"
#include "metagame/systems/WeaponTraitUnlockedSignal.h"
#include "metagame/systems/events/EventSignals.h"

namespace Tarsk::Systems {

namespace {

using Project::Settings::GameSettings;

// Called from the constructor's initialiser list, so the locale is in place before the
// constructor's body runs. A stream made afterwards writes 1234.5 as 1234.5, without a decimal
// comma or grouping; streams that already exist keep the locale they had.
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
    // The parameter of the same name has been moved from by now, hence this->settings. Without
    // settings, or without an event system in them, the step is skipped.
    if (this->settings && this->settings->eventSystem) Engine::Object::Instantiate(this->settings->eventSystem);
    if (supportEventSourceTemplate) supportEventSource = Engine::Object::Instantiate(supportEventSourceTemplate);
    // Failures of forgotten tasks are logged and the game goes on.
    Engine::UnobservedFailures::SetLogging(true);
}

// Each call also appends the class to signalOrder, so the order of these lines is the order
// SignalOrder returns.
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

void Metagame::AddDebugSystems() {
    AddGiven<DebugCommandSystem, DebugCommandSystem>(settings);
}

Engine::Task<> Metagame::InitImpl() {
    // StartFlow gets the window system from this context, so the members' set-up is awaited first.
    co_await Context::InitImpl();
    co_await StartFlow();
}

void Metagame::ReloadImpl() {
    Context::ReloadImpl();
    Engine::SceneManager::LoadScene(ReloadScene);
}

Engine::Task<> Metagame::StartFlow() {
    using ViewModels::ConnectionConfigModel;
    // One model per configured connection, in the settings' order; the server choice uses them,
    // the loading screen takes the default configuration instead. The settings are read without a
    // check, so they must be present.
    std::vector<std::shared_ptr<ConnectionConfigModel>> models;
    for (const auto& config : settings->connection.configs)
        models.push_back(std::make_shared<ConnectionConfigModel>(config));
    // shared_from_this needs the metagame to be held by a shared_ptr already, as MakeMetagame
    // arranges; this flow therefore cannot be started from the constructor.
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
