#pragma once
// One prey animal in the scene. It binds a prey model to the animal: runs the prey's behaviour tree
// once per frame, moves the animal along its path or with its navigation agent, drives the animation
// through named parameters, takes hits (blood, slow-down, stagger and stun, flinch), shows the weak
// points and the head-up display, fires the ranged attack and plays the death (canned or ragdoll,
// then the death effect). Prey come from the hunt's pool: the flow calls Setup, the hunt model calls
// OnPoolRelease before the object goes back.
//
// Every random draw comes from the hunt's HuntRandom, taken from the context at Setup. Waits are
// scaled game time in the update timing; the tree ticks once per frame on a reusable end-of-frame
// wait, so a warm prey allocates nothing per frame.
#include <memory>
#include <utility>
#include <vector>

#include "engine/ai/BehaviourTree.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimatorMoveHandler.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/paths/BezierPath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/audio/SfxData.h"
#include "game/context/GenericDictionary.h"
#include "game/player/PreyState.h"
#include "minigame/flow/PreyModel.h"
#include "minigame/prey/PreyHUDController.h"

namespace Tarsk {
class IContext;
class ProceduralFlinch;
} // namespace Tarsk
namespace Tarsk::Utils {
class Pool;
}
namespace Tarsk::Systems {
class HuntRandom;
}
namespace Tarsk::Model {
class MinigameModel;
struct AimInfo;

// How an animal moves.
enum class LocomotionType { AnimationDriven = 0, ModelDriven = 1, FlyingModelDriven = 2, Static = 3 };

} // namespace Tarsk::Model

namespace Tarsk::Controllers {

class DeathVFX;
class PathFollower;
class PreyProjectileController;
class WeakPointController;

enum class AttackType { Melee = 0, Ranged = 1 };

class PreyController : public Engine::Behaviour, public Engine::IAnimatorMoveHandler {
public:
    // What a hit struck.
    struct HitModelInfo {
        bool hitWeakPoint = false;
    };
    // Per exact state value: the "MovementSpeedMultiplier" it sets.
    struct AnimationStateParameters {
        float speedMultiplier = 1;
        ENGINE_DECLARE_FIELDS(AnimationStateParameters)
    };

    PreyController();
    ~PreyController() override;

    // The melee blow of the attack animation landed ("OnAttack"); starts with an empty handler.
    Engine::Event<> AnimationHit;
    // A ranged shot has left ("OnRangedAttack"); starts with an empty handler.
    Engine::Event<> RangedAttackFired;

    // Settings.
    Model::LocomotionType locomotionType = Model::LocomotionType::ModelDriven;
    AttackType attackType = AttackType::Melee;
    Engine::Ref<PreyProjectileController> projectileTemplate;
    Engine::Ref<Engine::Transform> projectileOrigin;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Architecture::SO::PreySFXData> sfx;
    Engine::Ref<Engine::NavigationAgent> agent;
    Engine::Ref<Engine::Animator> animation;
    Engine::Ref<PathFollower> follower;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::Transform> headPlacement;
    std::vector<Engine::Ref<WeakPointController>> weakPoints;
    GenericDictionary<Model::PreyState, AnimationStateParameters> animationStateOverrides;
    bool useProceduralFlinchAnimation = false;
    Engine::Ref<Engine::AimConstraint> lookAtAimConstraint;
    bool useRagdoll = false;
    float lookAtPlayerTweenDuration = 1;
    float onDeathRagdollPushModifier = 30;
    Engine::Ref<Engine::Rigidbody> mainBody;
    Engine::Ref<Engine::RigBuilder> rig;
    Engine::Ref<PreyHUDController> hudController;
    Engine::Ref<Engine::Transform> rootObject;
    float ChanceOfCannedDeath = 0.2f;
    float deathVfxDelaySecondsWhenRagdolling = 1.5f;

    // Set-up for one hunt.
    virtual void Setup(const std::shared_ptr<IContext>& context, std::shared_ptr<Model::MinigameModel> minigameModel,
                       std::shared_ptr<Model::PreyModel> model, Engine::Ref<Engine::BezierPath> pathObject);
    // A hit from a weapon or an explosion. Damage is applied by the shooting system, not here.
    void OnHit(const Engine::Vector3& point, const Engine::Vector3& direction, const Engine::Ref<Engine::Rigidbody>& hitBody,
               float staggerForce);

    bool IsWeakPointHit(const Engine::Vector3& point, const Engine::Vector3& direction) const;
    // (squared distance from the ray's origin, squared distance from its line) of the weak point
    // nearest the line; the largest float twice without weak points.
    std::pair<float, float> GetClosestWeakPointInfo(const Engine::Ray& ray) const;
    Engine::Ref<WeakPointController> GetFirstWeakpoint() const;
    void SetWeakpointScale(float newScale);
    void HighlightWeakPoints(bool highlight, bool isWeakPointAimed);
    void ShowStealthHUD();
    void ShowRegularHUD();
    void HideHUD();
    void AddModelPreyStateFlag(Model::PreyState flag);
    void RemoveModelPreyStateFlag(Model::PreyState flag);

    virtual void Scream();
    virtual void Rush();
    virtual void Walk();
    // Adds the Attack flag whether it switches on or off (the content's speed overrides are keyed
    // by the state values this gives).
    virtual void ToggleAttack(bool isOn);
    virtual void ToggleIdle(bool isOn);
    void LookAtPlayer(bool start);
    void TurnToPlayer(float durationSec);
    float GetLookAtPlayerMaxAcceptableFov() const;
    void Stun();
    void Slow();
    virtual void OnDie(Model::PreyModel& model);
    virtual void OnFinalRestingPlace();
    void DeathVfxSinkIntoGround(const Engine::Vector3& newPosition);
    virtual void OnPoolRelease();

    // Animation events, reached by name through the Fields method table.
    void OnAttack();
    void OnRangedAttack();
    void OnIdle();
    void OnScream();

    void EditorDie();
    // Fills the animation, follower, agent, sound source, flinch and rig from the own object and the
    // HUD from the children (the editor's step when settings change).
    void GetComponents();

    const std::shared_ptr<Model::PreyModel>& Model() const { return model; }
    void SetModel(std::shared_ptr<Model::PreyModel> value) { model = std::move(value); }
    Model::LocomotionType LocomotionType() const { return locomotionType; }
    // The animal's world position.
    Engine::Vector3 Position() const { return transform()->position(); }
    // The centre of the body collider's bounds (the position without one).
    Engine::Vector3 Center() const;
    Engine::Ref<Engine::Transform> Placement() const { return cachedPlacement ? cachedPlacement : transform(); }
    const Engine::Ref<Engine::Transform>& PlayerPlacement() const { return playerPlacement; }
    const Engine::Ref<Engine::Transform>& HeadPlacement() const { return headPlacement; }
    const Engine::Ref<PreyHUDController>& HudController() const { return hudController; }
    const std::vector<Engine::Ref<Engine::Rigidbody>>& RagdollBodies() const { return ragdollBodies; }
    const std::vector<Engine::Ref<Engine::Collider>>& HitColliders() const { return hitColliders; }
    const std::shared_ptr<Engine::BehaviourTree>& Behavior() const { return behavior; }
    const std::shared_ptr<Model::MinigameModel>& MinigameModel() const { return minigameModel; }
    // The hunt's random source (none before Setup).
    const std::shared_ptr<Systems::HuntRandom>& Random() const { return random; }
    const Engine::Ref<DeathVFX>& DeathVFXController() const { return deathVFXController; }
    float LastHitStaggerQuantity() const { return lastHitStaggerQuantity; }
    float LastHitTime() const { return lastHitTime; }

    ENGINE_DECLARE_FIELDS(PreyController)

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnAnimatorMove() override;

    void OnStateChanged(Model::PreyModel& model);
    void OnAimUpdate(const Model::AimInfo& aimInfo);
    void SetupBehaviourTree();
    // Colliders, ragdoll bodies, death effect and animation back to their set-up state.
    void Reset();
    Systems::HuntRandom& Rng() const;
    void PlaySound(const Engine::Ref<Architecture::SO::AudioEvent>& event);
    Engine::CancellationToken Token() const;

    std::shared_ptr<Model::PreyModel> model;
    std::shared_ptr<Utils::Pool> pool;
    std::shared_ptr<Engine::BehaviourTree> behavior;
    std::shared_ptr<Engine::CancellationTokenSource> cts;
    Engine::Ref<ProceduralFlinch> proceduralFlinchComponent;
    std::shared_ptr<Engine::CancellationTokenSource> idleCts;
    std::vector<Engine::Ref<Engine::Rigidbody>> ragdollBodies;
    Engine::Ref<Engine::Transform> cachedPlacement;
    std::vector<Engine::Ref<Engine::SceneObject>> bloodGushes;
    std::vector<Engine::Ref<Engine::SceneObject>> bloodSplats;
    Engine::Ref<Engine::Transform> playerPlacement;
    Engine::Vector3 lastHitDirection{};
    Engine::Vector3 lastHitPosition{};
    Engine::Ref<Engine::Rigidbody> lastHitBody;
    float lastHitTime = -1;
    float lastHitStaggerQuantity = 0;
    std::shared_ptr<Engine::CancellationTokenSource> slowCts;
    std::shared_ptr<Model::MinigameModel> minigameModel;
    std::vector<Engine::Ref<Engine::Collider>> ragdollColliders;
    std::vector<Engine::Ref<Engine::Collider>> hitColliders;
    Engine::Ref<DeathVFX> deathVFXController;
    std::shared_ptr<Systems::HuntRandom> random;

private:
    static Engine::Task<> BehaviourLoop(std::shared_ptr<Engine::BehaviourTree> tree, Engine::CancellationToken token);
    Engine::Task<> IdleLoop(Engine::CancellationToken token);
    Engine::Task<> StunTimer(Engine::CancellationToken token);
    Engine::Task<> SlowTimer(Engine::CancellationToken token);
    Engine::Task<> RagdollRest(Engine::CancellationToken token);
    static Engine::Task<> ReturnAfter(std::shared_ptr<Utils::Pool> pool, Engine::Ref<Engine::SceneObject> item,
                                      Engine::CancellationToken token);
    void Unsubscribe();

    Engine::Tween lookAtTween;
    Engine::Tween turnTween;
    // The subscriptions of the current hunt, dropped at release.
    std::shared_ptr<Model::PreyModel> subscribedModel;
    Engine::EventHandle dieHandle = 0;
    Engine::EventHandle stateHandle = 0;
    Engine::EventHandle aimHandle = 0;
};

} // namespace Tarsk::Controllers
