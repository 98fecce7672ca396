#pragma once
// The hunt's context, a child of the metagame's (or the local game's) context. It borrows the game's
// shared systems from its parent (registered here, started and stopped by the parent) and owns the
// hunt's systems, which start and stop with it. The parent reaches the hunt's systems through it
// (a context asks its nested contexts on a miss).
#include <memory>

#include "engine/scene/Ref.h"
#include "game/context/Context.h"
#include "game/context/GameSettings.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "minigame/flow/IMinigame.h"
#include "minigame/flow/MinigameSettings.h"

namespace Tarsk::Systems {

class Minigame : public Context, public virtual IMinigame {
public:
    // Stores both settings and registers the transparency signal in the context's signals.
    Minigame(Engine::Ref<Project::Settings::GameSettings> settings,
             Engine::Ref<Project::Settings::MinigameSettings> minigameSettings,
             std::shared_ptr<UxTransparencyChangedSignal> uxTransparencyChangedSignal);

    const Engine::Ref<Project::Settings::MinigameSettings>& MinigameSettings() const override {
        return minigameSettings;
    }
    const Engine::Ref<Project::Settings::GameSettings>& Settings() const { return settings; }

protected:
    // Nothing: the transparency signal is registered at construction.
    void AddSignals() override;
    // From the parent: content, localisation, log, template instancing, pool, settings, audio. Owned:
    // the prey system, input, location, scoring, lighting, shooting (as IShootingSystem), paths,
    // quality, resources (as IResourceSystem), web requests (as IWebRequestSystem), application,
    // channels and the hunt's random source.
    void AddSystems() override;

private:
    Engine::Ref<Project::Settings::MinigameSettings> minigameSettings;
    Engine::Ref<Project::Settings::GameSettings> settings;
};

} // namespace Tarsk::Systems
