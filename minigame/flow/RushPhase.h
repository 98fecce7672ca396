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

    // `preys` is read when the phase runs and shares the ownership of what holds it: the hunt model's
    // own list (an aliasing pointer of the model), not a copy, as the hunt may change it before the rush.
    RushPhase(const std::shared_ptr<IContext>& context, Engine::Ref<Project::Settings::MinigameSettings> settings,
              std::shared_ptr<const PreyList> preys);
    // The hunt model's own list, sharing the model's ownership.
    static std::shared_ptr<const PreyList> PreysOf(const std::shared_ptr<const Model::MinigameModel>& huntModel);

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
    std::shared_ptr<const PreyList> preys;
    std::shared_ptr<Model::MinigameModel> model;
    std::shared_ptr<Systems::IAudioSystem> audioSystem;
    std::shared_ptr<Systems::ChannelSystem> channelSystem;
    std::int32_t msPool = 0;
};

} // namespace Tarsk::MiniGame
