#pragma once
// The local game's root context: the game's core systems, the nested hunt context and local stand-ins
// for what the backend feeds in the online game, with one window conductor for the Default layer. No
// metagame system is registered; Get of a metagame key answers none. Its set-up ends by changing to
// the local loading window.
#include <memory>

#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/EventSystem.h"
#include "game/context/Context.h"
#include "game/context/GameSettings.h"
#include "game/ui/WindowSystem.h"
#include "localgame/context/LocalGameSettings.h"
#include "minigame/flow/Minigame.h"
#include "minigame/flow/MinigameSettings.h"

namespace Tarsk {

class LocalGameContext : public Context {
public:
    // Sets the target frame rate to 60 and makes the settings' user-interface event system, when set.
    LocalGameContext(Engine::Ref<Project::Settings::GameSettings> settings,
                     Engine::Ref<Project::Settings::MinigameSettings> minigameSettings,
                     Engine::Ref<::Tarsk::LocalGameSettings> localGameSettings, Engine::Ref<Engine::Transform> uiRoot);

    const Engine::Ref<::Tarsk::LocalGameSettings>& LocalGameSettings() const { return localGameSettings; }
    const Engine::Ref<Project::Settings::GameSettings>& Settings() const { return settings; }
    const Engine::Ref<Project::Settings::MinigameSettings>& MinigameSettings() const { return minigameSettings; }
    const std::shared_ptr<Systems::Minigame>& Minigame() const { return minigame; }

    // Restarts the run's generator from `seed` (0 at construction). Each hunt launch takes its hunt
    // seed from it (NextHuntSeed), so a run replays from its seed and its input.
    void SetSeed(int seed);
    int NextHuntSeed();

    // One conductor: Default to a LocalGameTarskConductor under uiRoot.
    Systems::WindowSystem::Conductors CreateConductors();

protected:
    // The base set-up (each system's in registration order), then the change to LocalLoadingView.
    Engine::Task<> InitImpl() override;
    // The base stop, then the window system leaves the context: its conductor holds the context, so
    // the two would otherwise keep each other alive.
    Engine::Task<> StopImpl() override;
    // The base reload, then scene build index 0.
    void ReloadImpl() override;
    // SecondPassed, ContentLoadedSignal, UxTransparencyChangedSignal.
    void AddSignals() override;
    // The 25 rows, in order.
    void AddSystems() override;
    // A DebugCommandSystem on the game settings; the creation sequence does not call it.
    void AddDebugSystems() override;

private:
    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::Ref<Project::Settings::MinigameSettings> minigameSettings;
    Engine::Ref<::Tarsk::LocalGameSettings> localGameSettings;
    Engine::Ref<Engine::Transform> uiRoot;
    std::shared_ptr<Systems::Minigame> minigame;
    Engine::Random runRandom{0};
    Engine::Ref<Engine::EventSystem> eventSystem;
};

} // namespace Tarsk
