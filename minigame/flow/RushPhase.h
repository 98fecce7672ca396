#pragma once
// The second and last phase of a hunt: the surviving prey charge to the spots the channel system gives
// them, the game slows down for a moment, and the player fires freely until the evacuate action, every
// prey down or the barrier broken ends the phase.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/context/IContext.h"
#include "minigame/flow/IMinigamePhase.h"
#include "minigame/flow/MinigameSettings.h"

namespace Tarsk::Controllers {
class PreyController;
}

namespace Tarsk::Systems {
class IShootingSystem;
class LocationSystem;
class IAudioSystem;
class ChannelSystem;
class HuntRandom;
} // namespace Tarsk::Systems

namespace Tarsk::MiniGame {

class RushPhase : public IMinigamePhase {
public:
    using PreyList = std::vector<Engine::Ref<Controllers::PreyController>>;
    // The share of charging prey that scream.
    static constexpr float ScreamChance = 0.6f;
    // The intro's stagger: each prey starts below this many milliseconds minus the previous delay.
    static constexpr std::int32_t IntroWindowMs = 2000;

    // `preys` is the hunt model's own list (not a copy): it is read when the phase runs.
    RushPhase(const std::shared_ptr<IContext>& context, Engine::Ref<Project::Settings::MinigameSettings> settings,
              const PreyList& preys);

    Engine::Task<> Run(Engine::CancellationToken token, Project::Code::MiniGame::MinigameFlow& flow,
                       std::shared_ptr<Model::MinigameModel> model) override;

    // The seeded intro alone: starts the living prey of the list staggered over IntroWindowMs, about
    // ScreamChance of them screaming. Run starts it; it completes once every prey started or died.
    Engine::Task<> RushIntro();

private:
    Engine::Task<> StartPrey(Engine::Ref<Controllers::PreyController> prey);
    Engine::Task<> SlowMotion();
    Engine::Task<> ChannelRefresh(Engine::CancellationToken token);

    std::shared_ptr<IContext> context;
    Engine::Ref<Project::Settings::MinigameSettings> settings;
    std::shared_ptr<Systems::IShootingSystem> shootingSystem;
    std::shared_ptr<Systems::LocationSystem> locationSystem;
    const PreyList* preys;
    std::shared_ptr<Model::MinigameModel> model;
    std::shared_ptr<Systems::IAudioSystem> audioSystem;
    std::shared_ptr<Systems::ChannelSystem> channelSystem;
    std::shared_ptr<Engine::CancellationTokenSource> linked;
    // The evacuate wait's own source, linked to the hunt's token only: the wait ends with the phase
    // instead of staying subscribed to the action when the hunt's token is never cancelled.
    std::shared_ptr<Engine::CancellationTokenSource> evacuation;
    std::int32_t msPool = 0;
};

} // namespace Tarsk::MiniGame
