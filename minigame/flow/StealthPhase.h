#pragma once
// The first phase of a hunt: the prey walk their paths unaware of the player, who lines up one shot.
// That shot ends the phase; with the radar buff the radar's respawn button ends it instead, with a
// respawn request. While the aim is close to a weak point, sound, vignette and camera ease into the
// stealth mix.
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/context/IContext.h"
#include "minigame/flow/IMinigamePhase.h"
#include "minigame/flow/MinigameSettings.h"

namespace Tarsk::Systems {
class IShootingSystem;
class LocationSystem;
class IAudioSystem;
class ScoringSystem;
} // namespace Tarsk::Systems

namespace Tarsk::MiniGame {

class StealthPhase : public IMinigamePhase {
public:
    static constexpr float TransitionDuration = 0.5f;

    StealthPhase(const std::shared_ptr<IContext>& context, Engine::Ref<Project::Settings::MinigameSettings> settings);

    Engine::Task<> Run(Engine::CancellationToken token, Project::Code::MiniGame::MinigameFlow& flow,
                       std::shared_ptr<Model::MinigameModel> model) override;

private:
    // Waits for the press, hides the radar and, unless cancelled, fires the one shot.
    Engine::Task<> Shoot(Project::Code::MiniGame::MinigameFlow& flow, Engine::CancellationToken token);
    Engine::Task<> RadarFlow(std::shared_ptr<Model::MinigameModel> model, Project::Code::MiniGame::MinigameFlow& flow,
                             Engine::CancellationToken token);
    Engine::Task<> StealthSmoothTransition(Engine::CancellationToken token, float duration,
                                           std::shared_ptr<Model::MinigameModel> model,
                                           Project::Code::MiniGame::MinigameFlow& flow);

    std::shared_ptr<Systems::IShootingSystem> shootingSystem;
    std::shared_ptr<Systems::LocationSystem> locationSystem;
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    std::shared_ptr<Systems::IAudioSystem> audioSystem;
    std::shared_ptr<Systems::ScoringSystem> scoringSystem;
    float time = 0;
};

} // namespace Tarsk::MiniGame
