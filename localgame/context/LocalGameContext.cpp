/*
 * Assembles the local game: signals and systems are registered under their types, the set-up opens
 * the loading window once the systems are ready, and the stop undoes the ownership loop between
 * context and windows. The context has to be owned by a shared pointer before its systems are
 * added, because the window conductor is given shared ownership of it. The run's generator lives
 * here too, and each hunt seed is one draw from it.
 */
#include "localgame/context/LocalGameContext.h"

#include <limits>

#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/audio/AudioFacade.h"
#include "game/audio/AudioSystem.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/ContentSystem.h"
#include "game/context/ApplicationSystem.h"
#include "game/context/LockitSystem.h"
#include "game/context/LogSystem.h"
#include "game/context/Pool.h"
#include "game/context/ResourceSystem.h"
#include "game/context/SecondPassed.h"
#include "game/context/TemplateSystem.h"
#include "game/context/TimeSystem.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/context/WebRequestSystem.h"
#include "game/debug/DebugCommandSystem.h"
#include "game/player/PlayerSystem.h"
#include "game/rewards/PriceSystem.h"
#include "game/rewards/RewardSystem.h"
#include "game/ui/NotchSystem.h"
#include "game/ui/TooltipSystem.h"
#include "localgame/context/LocalGameTarskConductor.h"
#include "localgame/context/PlayTestSystem.h"
#include "localgame/screens/LocalLoadingView.h"
#include "localgame/systems/LocalBuffSystem.h"
#include "localgame/systems/LocalMinigameLauncher.h"
#include "minigame/location/SettingsSystem.h"

namespace Tarsk {

LocalGameContext::LocalGameContext(Engine::Ref<Project::Settings::GameSettings> settings,
                                   Engine::Ref<Project::Settings::MinigameSettings> minigameSettings,
                                   Engine::Ref<Tarsk::LocalGameSettings> localGameSettings,
                                   Engine::Ref<Engine::Transform> uiRoot)
    : settings(std::move(settings)), minigameSettings(std::move(minigameSettings)),
      localGameSettings(std::move(localGameSettings)), uiRoot(std::move(uiRoot)) {
    // Threads started by the game format numbers the same way on every device already (the standard
    // library's "C" locale), so there is no thread culture to set.
    Engine::Time::SetTargetFrameRate(60);
    // The plain name here would be the constructor's parameter, which has already been moved from,
    // hence "this->". Empty settings pass through the constructor and are rejected later, in
    // AddSystems.
    if (this->settings && this->settings->eventSystem)
        eventSystem = Engine::Object::Instantiate(this->settings->eventSystem);
}

void LocalGameContext::SetSeed(int seed) { runRandom.InitState(seed); }

// Each call advances the generator, so one extra call shifts every later hunt seed of the run. The
// cast keeps the bits, so large draws turn negative: a 32-bit draw of 3000000000 becomes
// -1294967296.
int LocalGameContext::NextHuntSeed() {
    return static_cast<int>(runRandom.NextUInt());
}

// AddSystems fetches two of these while it builds the hunt and the time system, so the signals
// have to be added before the systems.
void LocalGameContext::AddSignals() {
    Signals().Add<Systems::SecondPassed>();
    Signals().Add<Systems::ContentLoadedSignal>();
    Signals().Add<Systems::UxTransparencyChangedSignal>();
}

// The order is a dependency order as well as the set-up order: audio comes before its facade,
// players before prices, lockit before time, and windows, content and lockit before tooltips. The
// type in angle brackets is the key for later lookups, so changing an interface key to a concrete
// class would break a Get or Remove that names the interface.
void LocalGameContext::AddSystems() {
    // Checked first because the log and audio systems below dereference the settings.
    if (!settings) throw Engine::NullReferenceException("LocalGameContext.AddSystems: there are no game settings");
    Add<Project::Settings::GameSettings>(settings.Lock());
    Add<Tarsk::LocalGameSettings>(localGameSettings.Lock());
    Add<Utils::Pool>(std::make_shared<Utils::Pool>());
    auto content = Add<Systems::IContentSystem>(std::make_shared<Systems::ContentSystem>());
    auto lockit = Add<Systems::ILockitSystem>(std::make_shared<Systems::LockitSystem>());
    Add<Systems::LogSystem>(std::make_shared<Systems::LogSystem>(settings->log));
    auto audio = Add<Systems::IAudioSystem>(std::make_shared<Systems::AudioSystem>(*settings));
    Add<Systems::IAudioFacade>(std::make_shared<Systems::AudioFacade>(audio, *settings));
    Add<Systems::TemplateSystem>();
    Add<Systems::ISettingsSystem>(std::make_shared<Systems::SettingsSystem>(settings));
    // Kept in a member as well as registered, so Minigame() can return the concrete type while the
    // systems look it up as IMinigame; both refer to the same object.
    minigame = std::make_shared<Systems::Minigame>(settings, minigameSettings,
                                                   Signals().Get<Systems::UxTransparencyChangedSignal>());
    Add<Systems::IMinigame>(minigame);
    Add<Systems::IResourceSystem>(std::make_shared<Systems::ResourceSystem>());
    Add<Systems::IWebRequestSystem>(std::make_shared<Systems::WebRequestSystem>());
    Add<Systems::IApplicationSystem>(std::make_shared<Systems::ApplicationSystem>());
    Add<Systems::StopwatchSystem>(std::make_shared<Systems::StopwatchSystem>());
    Add<Systems::PlayTestSystem>(std::make_shared<Systems::PlayTestSystem>());
    auto windows = Add<Systems::IWindowSystem>(std::make_shared<Systems::WindowSystem>(CreateConductors()));
    Add<IRewardSystem>(std::make_shared<RewardSystem>());
    auto players = Add<Systems::IPlayerSystem>(std::make_shared<Systems::PlayerSystem>());
    Add<Systems::IBuffSystem>(std::make_shared<Systems::LocalBuffSystem>());
    Add<Project::Code::MiniGame::IMinigameLauncher>(std::make_shared<Systems::LocalMinigameLauncher>());
    Add<IPriceSystem>(std::make_shared<PriceSystem>(players));
    Add<Systems::ITooltipSystem>(std::make_shared<Systems::TooltipSystem>(windows, content, lockit));
    Add<Systems::TimeSystem>(std::make_shared<Systems::TimeSystem>(lockit, Signals().Get<Systems::SecondPassed>()));
    Add<Systems::NotchSystem>(std::make_shared<Systems::NotchSystem>());
}

void LocalGameContext::AddDebugSystems() {
    Add<Systems::DebugCommandSystem>(std::make_shared<Systems::DebugCommandSystem>(settings));
}

Systems::WindowSystem::Conductors LocalGameContext::CreateConductors() {
    Systems::WindowSystem::Conductors conductors;
    // Throws std::bad_weak_ptr when no shared pointer owns the context yet, for instance if this
    // ran in the constructor. The conductor keeps this strong pointer, which closes the loop that
    // StopImpl opens again.
    auto self = std::dynamic_pointer_cast<IContext>(shared_from_this());
    conductors.insert({ViewModels::WindowLayer::Default, std::make_shared<LocalGameTarskConductor>(self, uiRoot)});
    return conductors;
}

Engine::Task<> LocalGameContext::InitImpl() {
    // The coroutine itself holds just a raw "this", so this copy keeps the context alive while the
    // set-up is suspended.
    auto self = shared_from_this();
    {
        Engine::Task<> systems = Context::InitImpl();
        co_await systems;
    }
    // Looked up after the base set-up has finished, so the loading window opens on systems that
    // are already set up.
    auto windows = Get<Systems::IWindowSystem>();
    if (!windows) throw Engine::NullReferenceException("LocalGameContext.Init: there is no window system");
    auto context = std::dynamic_pointer_cast<IContext>(self);
    auto loading = std::make_shared<ViewModels::LocalLoadingViewModel>(context, localGameSettings);
    Engine::Task<Engine::Ref<Views::LocalLoadingView>> change =
        windows->ChangeWindow<Views::LocalLoadingView>(std::move(loading));
    co_await change;
}

Engine::Task<> LocalGameContext::StopImpl() {
    // Needed until the last line: removing the window system may release the conductor's pointer
    // to this context, which could otherwise be the last one.
    auto self = shared_from_this();
    {
        Engine::Task<> stopping = Context::StopImpl();
        co_await stopping;
    }
    // Has to follow the base stop, which still needs the window system registered in order to stop
    // it. The key must be the interface type used in AddSystems.
    Remove(std::type_index(typeid(Systems::IWindowSystem)));
}

void LocalGameContext::ReloadImpl() {
    Context::ReloadImpl();
    Engine::SceneManager::LoadScene(0);
}

} // namespace Tarsk
