#pragma once
// Drives one hunt from the moment its window opens to the moment the player's view is turned back:
// opens the hunt window, spawns the prey on their paths, runs the per-frame aiming, aim-assist and
// radar loops, applies the player's buffs, runs the phases one after the other and closes the hunt.
// The launcher builds it (held by a std::shared_ptr: its loops keep it alive); the hunt runner awaits
// Init, Run and End, then reads the outcome from the model.
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/context/IContext.h"
#include "minigame/flow/IMinigamePhase.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSettings.h"

namespace Project::Code::States {
class MinigameWindow;
}

namespace Tarsk::Controllers {
class PlayerController;
class RadarController;
class WeaponController;
class LocationCameraController;
} // namespace Tarsk::Controllers

namespace Tarsk::Systems {
class PathSystem;
class InputSystem;
class IShootingSystem;
class IAudioSystem;
class IMinigamePreySystem;
class LocationSystem;
} // namespace Tarsk::Systems

namespace Project::Code::MiniGame {

class MinigameFlow : public std::enable_shared_from_this<MinigameFlow> {
public:
    using PhaseList = std::vector<std::shared_ptr<Tarsk::MiniGame::IMinigamePhase>>;
    static constexpr const char* MissingBarrierError = "MinigameFlow.Run: the location has no barrier";

    MinigameFlow(std::shared_ptr<Tarsk::Model::MinigameModel> model, PhaseList phases,
                 std::shared_ptr<Tarsk::IContext> context);

    const std::shared_ptr<Tarsk::Model::MinigameModel> Model;
    Engine::Ref<Tarsk::Controllers::RadarController> RadarController;
    Engine::Ref<States::MinigameWindow> Window;

    const Engine::Ref<Settings::MinigameSettings>& GetSettings() const { return Model->Settings(); }
    // The aim-or-shoot action of the hunt's input settings (none when the asset lacks it).
    Engine::InputAction* AimOrShootAction() const;
    const PhaseList& Phases() const { return phases; }
    const std::shared_ptr<Tarsk::IContext>& Context() const { return context; }

    // Takes the path, input, shooting, audio and prey systems and the player controller from the
    // context, then opens the hunt window with the model.
    Engine::Task<> Init();
    // Plays the hunt; completes after the last phase or a phase that ended with a respawn request.
    // InvalidOperationException at once when the model has no barrier controller.
    Engine::Task<> Run(Engine::CancellationToken token);
    // Closes the hunt; `speedup` (after a respawn) only puts the camera back.
    Engine::Task<> End(bool speedup);

    // The stealth phase's wait for the press of the aim-or-shoot action; a cancellation is swallowed.
    // Notifies the model's first shot in both cases.
    Engine::Task<> Shoot(Engine::CancellationToken token);
    // The rush phase's fire loop: at each end of frame, fire while the action is held, stop otherwise.
    Engine::Task<> ShootingFlow(Engine::CancellationToken token);
    // Complete in the first update in which the barrier is broken, respectively every prey is dead.
    static Engine::Task<> BarrierDestroyed(std::shared_ptr<Tarsk::Model::BarrierModel> barrierModel,
                                           Engine::CancellationToken token);
    static Engine::Task<> AllPreysDead(std::shared_ptr<Tarsk::Model::MinigameModel> model,
                                       Engine::CancellationToken token);

    static constexpr const char* UnknownBuffWarning = "buff {0} is assigned but not implemented, have a look here!";
    static constexpr const char* NoPathWarning = "MinigameFlow.CreatePrey: no path for prey {0}";

private:
    Engine::Task<> CreatePreys();
    Engine::Task<> CreatePrey(std::shared_ptr<Tarsk::Model::PreyModel> prey);
    void ApplyBuffs(Engine::CancellationToken token);
    // The aiming record of this frame, published through the model.
    void UpdateAimInfo();
    Engine::Task<> AimingInfoLoop(Engine::CancellationToken token);
    Engine::Task<> AimAssistLoop(Engine::CancellationToken token);
    Engine::Task<> RadarLoop(Engine::CancellationToken token);
    Engine::Task<> IdleAimingLoop(Engine::CancellationToken token);
    void IdleAim();

    std::shared_ptr<Tarsk::Systems::PathSystem> pathSystem;
    std::shared_ptr<Tarsk::Systems::InputSystem> inputSystem;
    std::shared_ptr<Tarsk::Systems::IShootingSystem> shootingSystem;
    std::shared_ptr<Tarsk::Systems::IAudioSystem> audioSystem;
    std::shared_ptr<Tarsk::Systems::IMinigamePreySystem> minigamePreySystem;
    std::shared_ptr<Tarsk::IContext> context;
    PhaseList phases;
    std::shared_ptr<Tarsk::Controllers::PlayerController> player;

    // Found when Run starts.
    Engine::Ref<Tarsk::Controllers::WeaponController> weapon;
    std::shared_ptr<Tarsk::Systems::LocationSystem> locationSystem;
    Engine::Ref<Tarsk::Controllers::LocationCameraController> camera;
};

} // namespace Project::Code::MiniGame
