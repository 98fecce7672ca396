/*
 * Runs a prey whose body is a cloud of rented drones. Setup rents them and subscribes to the
 * model's damage; after that, animation calls on the prey are passed to the living drones, damage
 * thins them out, and the attack loop sends them at the barrier. One list holds the living drones
 * and shrinks as they die, while the other keeps all that were rented for the return to the pool.
 * Besides stopping the attack loop, attackCts marks the swarm as set up, and OnPoolRelease does
 * nothing without it.
 */
#include "minigame/prey/SwarmPreyController.h"

#include "engine/math/Mathf.h"
#include "engine/tasks/FrameWait.h"
#include "game/context/IContext.h"
#include "game/context/Pool.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/location/PathFollower.h"
#include "minigame/prey/BarrierController.h"

namespace Tarsk::Controllers {

using Model::PreyState;

void SwarmPreyController::Awake() {
    swarmVfxFade = owner()->GetComponentInChildren<ISwarmVfxFade>(true);
    PreyController::Awake();
}

void SwarmPreyController::Setup(const std::shared_ptr<IContext>& context, std::shared_ptr<Model::MinigameModel> hunt,
                                std::shared_ptr<Model::PreyModel> preyModel, Engine::Ref<Engine::BezierPath> pathObject) {
    // A swarm set up again without a release first gives its old drones back.
    if (attackCts) OnPoolRelease();
    remainingLivingDrones.clear();
    // Read before the base Setup call, which moves hunt away and leaves the pointer empty.
    barricade = hunt ? hunt->BarrierController() : Engine::Ref<BarrierController>();

    PreyController::Setup(context, std::move(hunt), std::move(preyModel), pathObject);

    if (pool && swarmDroneTemplate) {
        for (int i = 0; i < numberOfDronesInSwarm; ++i) {
            auto drone = pool->Rent<SwarmDrone>(swarmDroneTemplate->sceneObject());
            if (!drone) continue;
            remainingLivingDrones.push_back(drone);
            drone->Setup(droneRange, droneSpeed, transform(), random);
        }
    }
    totalInitialDrones = remainingLivingDrones;
    if (swarmCore) swarmCore->SetActive(true);

    // Hits on a swarm leave neither gushes nor splats.
    bloodGushes.clear();

    attackCts = Engine::CancellationTokenSource::CreateLinkedTokenSource({Token()});
    // Kept apart from model, so that UnsubscribeDamage takes the handler off the very model it was
    // added to.
    damageModel = model;
    damageModel->damageTaken.Add(this, &SwarmPreyController::OnDamageTaken);

    if (follower) {
        // A base offset of 2 at a vertical scale of 1.5 gives 3.
        const float offset = locomotionType == Model::LocomotionType::FlyingModelDriven && agent
                                 ? agent->baseOffset() * transform()->lossyScale().y
                                 : 0.0f;
        follower->Move(0, offset);
    }
}

void SwarmPreyController::ForEachLivingDrone(void (SwarmDrone::*step)()) {
    for (const auto& drone : remainingLivingDrones)
        if (drone) ((*drone).*step)();
}

void SwarmPreyController::Scream() { ForEachLivingDrone(&SwarmDrone::SetAlertAnim); }

void SwarmPreyController::Rush() { ForEachLivingDrone(&SwarmDrone::SetRushAnim); }

void SwarmPreyController::Walk() { ForEachLivingDrone(&SwarmDrone::SetWalkAnim); }

void SwarmPreyController::ToggleIdle(bool isOn) {
    if (idleCts) {
        idleCts->Cancel();
        idleCts.reset();
    }
    if (!isOn) return;
    idleCts = Engine::CancellationTokenSource::CreateLinkedTokenSource({Token()});
    ForEachLivingDrone(&SwarmDrone::SetIdleAnim);
}

void SwarmPreyController::ToggleAttack(bool isOn) {
    PreyController::ToggleAttack(isOn);
    if (attackCts) UpdateAttack(attackCts->Token()).Forget();
}

Engine::Task<> SwarmPreyController::UpdateAttack(Engine::CancellationToken token) {
    Engine::Ref<SwarmPreyController> self = Engine::Ref<SwarmPreyController>::FromObject(this);
    // The loop reads the token itself, so a cancelled loop ends quietly.
    Engine::FrameWait endOfFrame(Engine::PlayerLoopTiming::EndOfFrame);
    while (!token.IsCancellationRequested() && self) {
        if (model && Model::PreyStateExtensions::HasFlagFast(model->State(), PreyState::Attack)) {
            Engine::Ref<SwarmDrone> drone;
            // The drone sent last is passed over, so with A and B at the front of the list the
            // order is A, B, A, B for as long as both live.
            for (const auto& candidate : remainingLivingDrones)
                if (candidate && candidate != currentlyAttackingDrone) {
                    drone = candidate;
                    break;
                }
            if (!drone || !barricade) co_return;
            currentlyAttackingDrone = drone;
            currentlyAttacking = true;
            const Engine::Vector3 destination = barricade->GetSwarmAttackDestination(Rng());
            Engine::Task<> flight = drone->Attack(token, destination, attackPeriod);
            co_await flight;
            if (!self) co_return;
            // The strike comes when the drone arrives; a flight cut short by cancellation skips
            // it.
            if (!token.IsCancellationRequested()) OnAttack();
        }
        if (token.IsCancellationRequested()) break;
        // While the Attack flag is off, the loop stays alive and looks at it again each frame.
        co_await endOfFrame;
    }
}

void SwarmPreyController::OnDamageTaken(Model::PreyModel& damaged, float) {
    const int spread = numberOfDronesInSwarm - minimumNumberOfDronesBeforeDeath;
    const float hp = damaged.Hp()->Value();
    // The number of drones above the minimum that the remaining hit points still pay for. With 10
    // drones, a minimum of 3 and 40% hit points, 0.4 * 7 = 2.8 rounds to 3. Ten living drones give
    // 3 < 7, so one dies; further hits at that level take one each until 6 are left. At zero hit
    // points the last 3 stay for OnDie.
    const int k = Engine::Mathf::RoundToInt(hp / damaged.MaxHp() * static_cast<float>(spread));
    const int living = static_cast<int>(remainingLivingDrones.size());
    if (k < living - minimumNumberOfDronesBeforeDeath && living > 0) {
        auto drone = remainingLivingDrones.back();
        remainingLivingDrones.pop_back();
        if (drone) drone->Die();
    }
}

void SwarmPreyController::UnsubscribeDamage() {
    if (damageModel) damageModel->damageTaken.Remove(this, &SwarmPreyController::OnDamageTaken);
    damageModel.reset();
}

void SwarmPreyController::OnDie(Model::PreyModel& died) {
    // Cancelled first, so a drone on its way stops and no strike follows the swarm's death.
    if (attackCts) attackCts->Cancel();
    ForEachLivingDrone(&SwarmDrone::Die);
    if (swarmVfxFade) swarmVfxFade->Fade();
    if (swarmCore) swarmCore->SetActive(false);
    UnsubscribeDamage();
    PreyController::OnDie(died);
}

void SwarmPreyController::OnPoolRelease() {
    if (!attackCts) return;
    // Walks the initial list, because drones killed by damage have left the living one but still
    // have to go back to the pool.
    for (const auto& drone : totalInitialDrones) {
        if (!drone) continue;
        // Done before the return, as the drone's own Setup does not clear the animator's dead
        // parameter.
        drone->ResetAnimation();
        if (pool) pool->ReleaseItem(drone->sceneObject());
    }
    totalInitialDrones.clear();
    remainingLivingDrones.clear();
    currentlyAttackingDrone = {};
    currentlyAttacking = false;
    UnsubscribeDamage();
    PreyController::OnPoolRelease();
    attackCts->Cancel();
    attackCts.reset();
    if (swarmVfxFade) swarmVfxFade->Reset();
}

} // namespace Tarsk::Controllers

// The stored fields of SwarmPreyController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::SwarmPreyController, PreyController, swarmDroneTemplate, swarmCore,
                             minimumNumberOfDronesBeforeDeath, numberOfDronesInSwarm, droneRange, droneSpeed,
                             attackPeriod)
