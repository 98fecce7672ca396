#pragma once
// The online game's root context: 15 signals, 41 systems in a fixed order (the debug command system
// after them in development builds), the default and critical window layers, and the first screen.
//
// Construction makes the process's locale the classic one, sets the target frame rate to 60, records
// the device's two-letter region, instantiates the settings' UI input event object and the support
// event source, registers the hunt input device layout and the authored audio assets, and has failures
// of tasks nobody awaits written to the log.
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/context/Context.h"
#include "game/context/GameSettings.h"
#include "game/debug/SupportDeskEventSource.h"
#include "metagame/simulators/IServerSimulator.h"
#include "minigame/flow/Minigame.h"
#include "minigame/flow/MinigameSettings.h"

namespace Tarsk::Systems {

class Metagame : public Context {
public:
    Metagame(Engine::Ref<Project::Settings::GameSettings> settings,
             Engine::Ref<Project::Settings::MinigameSettings> minigameSettings, Engine::Ref<Engine::Transform> uiRoot,
             Engine::Ref<SupportDeskEventSource> supportEventSourceTemplate,
             std::shared_ptr<IServerSimulator> serverSimulator);

    const Engine::Ref<Project::Settings::GameSettings> settings;
    const Engine::Ref<Project::Settings::MinigameSettings> minigameSettings;
    const Engine::Ref<Engine::Transform> uiRoot;
    const std::shared_ptr<IServerSimulator> serverSimulator;
    // The device's two-letter region code at construction.
    const std::string userCultureInfo;
    // The hunt's context (row 25), none before Create.
    std::shared_ptr<Minigame> minigame;
    // The instance made from the template (none without one).
    Engine::Ref<SupportDeskEventSource> supportEventSource;

    // The scene the reload loads.
    static constexpr const char* ReloadScene = "Game";

protected:
    void AddSignals() override;
    void AddSystems() override;
    void AddDebugSystems() override;
    // Every member's set-up, one after the other, then StartFlow.
    Engine::Task<> InitImpl() override;
    // Every member's reload step, then one load of the scene "Game".
    void ReloadImpl() override;
    // The server choice (development builds) or the loading screen, awaited until the change completes.
    virtual Engine::Task<> StartFlow();
};

} // namespace Tarsk::Systems
