#pragma once
// The scene component that builds and drives the online game: Awake builds the Metagame from the
// values set in the scene and starts it (create, init, resume; not awaited), every frame reaches it
// only while it is resumed, and destroying the component stops it. Reload reloads the metagame, whose
// own reload loads the scene "Game" (the first of the build list): one load.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/context/GameInitializer.h"
#include "game/debug/SupportDeskEventSource.h"
#include "metagame/startup/Metagame.h"

namespace Tarsk {

class MetagameInitializer : public GameInitializer {
public:
    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::Ref<Project::Settings::MinigameSettings> minigameSettings;
    Engine::Ref<Engine::Transform> uiRoot;
    Engine::Ref<Systems::SupportDeskEventSource> supportEventSource;
    // A component that is an IServerSimulator (the root simulator); required.
    Engine::Ref<Engine::Component> serverSimulator;

    // The metagame, made on the first call (Awake's); InvalidOperationException without a simulator.
    std::shared_ptr<Context> RootContext() override;
    const std::shared_ptr<Systems::Metagame>& Metagame() const { return metagame; }

    // Hides the base's: the metagame's reload already loads the scene.
    void Reload();

    ENGINE_DECLARE_FIELDS(MetagameInitializer)

protected:
    // Builds the metagame from the scene's values (a test build may return a derived one).
    virtual std::shared_ptr<Systems::Metagame> MakeMetagame(std::shared_ptr<Systems::IServerSimulator> simulator);

private:
    std::shared_ptr<Systems::Metagame> metagame;
};

} // namespace Tarsk
