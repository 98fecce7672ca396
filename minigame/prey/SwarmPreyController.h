#pragma once
// A swarm prey: one prey model shown as a cloud of drones around an invisible core. The core moves
// and dies like any prey; the drones follow it, die one per damage event as the swarm loses hit
// points, and in the rush fly to the barrier in turn to strike it.
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "minigame/prey/FlySwarmVfxFade.h"
#include "minigame/prey/PreyController.h"
#include "minigame/prey/SwarmDrone.h"

namespace Tarsk::Controllers {

class BarrierController;

class SwarmPreyController : public PreyController {
public:
    // Settings.
    Engine::Ref<SwarmDrone> swarmDroneTemplate;
    // The core's visible part, active while the swarm lives.
    Engine::Ref<Engine::SceneObject> swarmCore;
    int minimumNumberOfDronesBeforeDeath = 3;
    int numberOfDronesInSwarm = 0;
    float droneRange = 0;
    float droneSpeed = 0;
    // Seconds a drone takes to fly to the barrier.
    float attackPeriod = 0;

    void Setup(const std::shared_ptr<IContext>& context, std::shared_ptr<Model::MinigameModel> minigameModel,
               std::shared_ptr<Model::PreyModel> model, Engine::Ref<Engine::BezierPath> pathObject) override;
    void Scream() override;
    void Rush() override;
    void Walk() override;
    // Switches the base's Attack flag and starts an attack loop, whether it switches on or off.
    void ToggleAttack(bool isOn) override;
    void ToggleIdle(bool isOn) override;
    void OnDie(Model::PreyModel& model) override;
    void OnPoolRelease() override;

    void OnDamageTaken(Model::PreyModel& model, float damage);

    const std::vector<Engine::Ref<SwarmDrone>>& RemainingLivingDrones() const { return remainingLivingDrones; }
    const std::vector<Engine::Ref<SwarmDrone>>& TotalInitialDrones() const { return totalInitialDrones; }
    bool CurrentlyAttacking() const { return currentlyAttacking; }
    const Engine::Ref<SwarmDrone>& CurrentlyAttackingDrone() const { return currentlyAttackingDrone; }
    ISwarmVfxFade* SwarmVfxFade() const { return swarmVfxFade.get(); }

    ENGINE_DECLARE_FIELDS(SwarmPreyController)

protected:
    void Awake() override;

private:
    Engine::Task<> UpdateAttack(Engine::CancellationToken token);
    void ForEachLivingDrone(void (SwarmDrone::*step)());
    void UnsubscribeDamage();

    bool currentlyAttacking = false;
    Engine::Ref<SwarmDrone> currentlyAttackingDrone;
    std::shared_ptr<Engine::CancellationTokenSource> attackCts;
    std::vector<Engine::Ref<SwarmDrone>> remainingLivingDrones;
    std::vector<Engine::Ref<SwarmDrone>> totalInitialDrones;
    Engine::Ref<BarrierController> barricade;
    Engine::Ref<ISwarmVfxFade> swarmVfxFade;
    std::shared_ptr<Model::PreyModel> damageModel;
};

} // namespace Tarsk::Controllers
