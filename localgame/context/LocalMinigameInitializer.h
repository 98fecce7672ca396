#pragma once
// The local scene's initializer: builds the local game context from the four editor fields, creates,
// sets up and resumes it (the game initializer's start, not awaited), steps it each frame while it is
// resumed and stops it when destroyed. It also registers the local window templates while it lives.
#include <memory>

#include "engine/scene/Transform.h"
#include "game/context/GameInitializer.h"
#include "game/context/GameSettings.h"
#include "localgame/context/LocalGameContext.h"
#include "localgame/context/LocalGameSettings.h"
#include "minigame/flow/MinigameSettings.h"

namespace Tarsk {

class LocalMinigameInitializer : public GameInitializer {
public:
    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::Ref<Project::Settings::MinigameSettings> minigameSettings;
    Engine::Ref<LocalGameSettings> localGameSettings;
    Engine::Ref<Engine::Transform> uiRoot;
    // Seeds the run's generator: every hunt's seed is drawn from it.
    int seed = 0;

    // The local context, built on first read (the game initializer reads it in Awake).
    std::shared_ptr<Context> RootContext() override;
    const std::shared_ptr<LocalGameContext>& LocalContext() const { return localGameContext; }
    // Reloads the context only: its own reload loads build index 0.
    void Reload() override;

    ENGINE_DECLARE_FIELDS(LocalMinigameInitializer)

protected:
    // Registers the local window templates, then the game initializer's start.
    void Awake() override;
    // The game initializer's stop, then the local window templates are taken out.
    void OnDestroy() override;

private:
    std::shared_ptr<LocalGameContext> localGameContext;
};

} // namespace Tarsk
