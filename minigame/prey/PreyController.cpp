/*
 * Runs one pooled prey through a hunt: its behaviour tree, movement, hit reactions, death and
 * clean-up. Awake gathers the parts that stay with the object, Setup binds it to a model and a
 * hunt and starts the tree, and OnPoolRelease undoes that binding so that the object can be used
 * again. Tree nodes call the action methods, which write animator parameters, and the animations
 * report back through methods such as OnAttack and OnRangedAttack. Stun, slow and attack are kept
 * as flags in the model, and the timers take their tokens from one source, cts, which the release
 * cancels.
 */
#include "minigame/prey/PreyController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/context/IContext.h"
#include "game/context/Pool.h"
#include "game/context/TagsAndLayers.h"
#include "game/hunt/ProceduralFlinch.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/location/ChannelController.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/PathFollower.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/prey/DeathVFX.h"
#include "minigame/prey/PreyAnimationParameters.h"
#include "minigame/prey/PreyBehaviour.h"
#include "minigame/prey/PreyHitColliderTag.h"
#include "minigame/prey/PreyProjectileController.h"
#include "minigame/prey/WeakPointController.h"
#include "minigame/shooting/PlayerController.h"

namespace Tarsk::Controllers {

using Model::PreyState;
using Params = PreyAnimationParameters;

namespace {
constexpr float kIdleBlendSeconds = 0.5f;

bool Has(PreyState state, PreyState flag) { return Model::PreyStateExtensions::HasFlagFast(state, flag); }

// Fractions of a millisecond are cut off: 0.25 seconds gives 250, and 0.0004 gives 0.
std::chrono::milliseconds Milliseconds(float seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0f));
}

// The rotation that turns world up onto `up`.
Engine::Quaternion UpAlong(const Engine::Vector3& up) {
    Engine::Vector3 to = up.normalized();
    // A zero vector has no direction to turn to, so the rotation is left neutral.
    if (to == Engine::Vector3::zero()) return Engine::Quaternion::identity();
    Engine::Vector3 axis = Engine::Vector3::Cross(Engine::Vector3::up(), to);
    float angle = Engine::Vector3::Angle(Engine::Vector3::up(), to);
    // When `up` is parallel to world up the cross product vanishes and gives no axis. The same
    // direction then needs no turn, and the opposite one gets a half turn about the right axis.
    if (axis.sqrMagnitude() < 1e-12f)
        return angle < 90 ? Engine::Quaternion::identity()
                          : Engine::Quaternion::AngleAxis(180, Engine::Vector3::right());
    return Engine::Quaternion::AngleAxis(angle, axis);
}

Engine::Quaternion Facing(const Engine::Vector3& from, const Engine::Vector3& to) {
    Engine::Vector3 d = to - from;
    // Two coinciding points give no direction to look in.
    if (d.sqrMagnitude() < 1e-12f) return Engine::Quaternion::identity();
    return Engine::Quaternion::LookRotation(d, Engine::Vector3::up());
}
} // namespace

// Each string is the name under which a field is registered, so a C++ member can be renamed as
// long as its string stays.
void PreyController::DeclareFields(Engine::FieldList<PreyController>& f) {
    f.Inherit<Engine::Behaviour>();
    f("locomotionType", &PreyController::locomotionType)("attackType", &PreyController::attackType)(
        "projectileTemplate", &PreyController::projectileTemplate)("projectileOrigin", &PreyController::projectileOrigin)(
        "audioSource", &PreyController::audioSource)("sfx", &PreyController::sfx)("agent", &PreyController::agent)(
        "animation", &PreyController::animation)("follower", &PreyController::follower)(
        "collider", &PreyController::collider)("headPlacement", &PreyController::headPlacement)(
        "weakPoints", &PreyController::weakPoints)("animationStateOverrides", &PreyController::animationStateOverrides)(
        "useProceduralFlinchAnimation", &PreyController::useProceduralFlinchAnimation)(
        "lookAtAimConstraint", &PreyController::lookAtAimConstraint)("useRagdoll", &PreyController::useRagdoll)(
        "lookAtPlayerTweenDuration", &PreyController::lookAtPlayerTweenDuration)(
        "onDeathRagdollPushModifier", &PreyController::onDeathRagdollPushModifier)(
        "mainBody", &PreyController::mainBody)("rig", &PreyController::rig)(
        "hudController", &PreyController::hudController)("rootObject", &PreyController::rootObject)(
        "ChanceOfCannedDeath", &PreyController::ChanceOfCannedDeath)(
        "deathVfxDelaySecondsWhenRagdolling", &PreyController::deathVfxDelaySecondsWhenRagdolling);
    // These methods are registered by name, so a caller that holds just the name, such as an
    // animation event, can reach them.
    f.Method("OnAttack", &PreyController::OnAttack)
        .Method("OnRangedAttack", &PreyController::OnRangedAttack)
        .Method("OnIdle", &PreyController::OnIdle)
        .Method("OnScream", &PreyController::OnScream)
        .Method("OnFinalRestingPlace", &PreyController::OnFinalRestingPlace);
}

PreyController::PreyController() {
    AnimationHit.Add([] {});
    RangedAttackFired.Add([] {});
}

PreyController::~PreyController() = default;

// Creation step.
void PreyController::Awake() {
    // What is gathered here belongs to the object itself and outlives a release, so it is looked
    // up once and Reset merely restores its state.
    cachedPlacement = transform();
    owner()->GetComponentsInChildren<Engine::Rigidbody>(true, ragdollBodies);
    // Kinematic bodies follow the animated bones; physics takes them over when OnDie starts a
    // ragdoll.
    for (const auto& body : ragdollBodies)
        if (body) body->SetIsKinematic(true);
    hitColliders.clear();
    for (const auto& tag : owner()->GetComponentsInChildren<PreyHitColliderTag>(true))
        if (auto c = tag->GetComponent<Engine::Collider>()) hitColliders.push_back(c);
    deathVFXController = owner()->GetComponentInChildren<DeathVFX>(true);
    // The look-at starts switched off and is blended in by LookAtPlayer.
    if (lookAtAimConstraint) lookAtAimConstraint->SetWeight(0);
}

// For a prey already back in the pool this does nothing, because OnPoolRelease returns early once
// the hunt is dropped.
void PreyController::OnDestroy() { OnPoolRelease(); }

// The source is assigned in Setup and is not cleared by a release, so this throws just for a prey
// that has not been set up yet.
Systems::HuntRandom& PreyController::Rng() const {
    if (!random) throw Engine::InvalidOperationException("PreyController: the prey is not set up");
    return *random;
}

// After a release this still hands out the cancelled token, as cts is cancelled but kept until the
// next tree is set up. Before the first Setup it is an empty token that is tied to no source.
Engine::CancellationToken PreyController::Token() const { return cts ? cts->Token() : Engine::CancellationToken(); }

void PreyController::PlaySound(const Engine::Ref<Architecture::SO::AudioEvent>& event) {
    if (event && audioSource) event->Play(audioSource);
}

// Brings back what OnDie switched off, so that a reused prey can be hit and animated again. It
// draws a random number for the animator, so the random source has to be assigned first.
void PreyController::Reset() {
    const int explosion = Utils::TagsAndLayers::ExplosionLayer();
    // Colliders on an explosion layer keep that layer, because this loop and the one in OnDie
    // recognise them by it, and are switched by being enabled. The others are switched by moving
    // them between layers. The shift turns a layer index into a mask bit: index 9 matches a mask
    // containing 512.
    for (const auto& c : hitColliders) {
        if (!c) continue;
        // ExplosionLayer is a mask.
        if (explosion != 0 && ((1 << c->owner()->layer()) & explosion) != 0)
            c->SetEnabled(true);
        else
            c->owner()->SetLayer(Utils::TagsAndLayers::PreyLayer());
    }
    for (const auto& body : ragdollBodies)
        if (body) body->SetIsKinematic(true);
    if (deathVFXController) deathVFXController->Reset();
    if (animation) {
        // Rebinding puts the animator back to its start state and the zero-length update applies
        // that pose at once. Parameters are written after it, here and at the end of Setup, so
        // that they are not lost.
        animation->Rebind();
        animation->Update(0);
        animation->SetEnabled(true);
        animation->SetFloat(Params::CycleOffset, Rng().Range(0.0f, 1.0f));
    }
}

// The order of the steps matters. The old hunt is dropped before new fields are filled, the random
// source comes before Reset and the tree, which draw from it, and the model and hunt are in place
// before the HUD and the tree receive them. Missing arguments throw before the old binding is
// touched.
void PreyController::Setup(const std::shared_ptr<IContext>& context, std::shared_ptr<Model::MinigameModel> hunt,
                           std::shared_ptr<Model::PreyModel> preyModel, Engine::Ref<Engine::BezierPath> pathObject) {
    if (!context) throw Engine::ArgumentNullException("context");
    if (!hunt) throw Engine::ArgumentNullException("minigameModel");
    if (!preyModel) throw Engine::ArgumentNullException("model");
    // A prey set up again without a release first drops the old hunt's hooks.
    if (minigameModel) OnPoolRelease();
    random = context->Get<Systems::HuntRandom>();
    if (!random) throw Engine::InvalidOperationException("PreyController.Setup: the context has no HuntRandom");

    model = std::move(preyModel);
    if (follower) follower->Setup(pathObject);

    // Remembers which model holds the two handlers below, so that Unsubscribe removes them from
    // that one.
    subscribedModel = model;
    dieHandle = model->die.Add([this](Model::PreyModel& m) { OnDie(m); });
    stateHandle = model->stateChanged.Add([this](Model::PreyModel& m) { OnStateChanged(m); });
    minigameModel = std::move(hunt);
    aimHandle = minigameModel->OnCurrentPreyAimingDataUpdated.Add([this](const Model::AimInfo& a) { OnAimUpdate(a); });

    // Cleared first, so a hunt without settings does not keep the previous hunt's effects.
    bloodGushes.clear();
    bloodSplats.clear();
    if (const auto& settings = minigameModel->Settings()) {
        bloodGushes = settings->preyBloodVfx;
        bloodSplats = settings->preyBloodSplatVfx;
    }
    Reset();

    pool = context->Get<Utils::Pool>();
    playerPlacement = {};
    if (auto player = context->Get<PlayerController>())
        playerPlacement = player->cachedPlacement ? player->cachedPlacement : player->transform();
    if (lookAtAimConstraint && playerPlacement) {
        // The constraint stays with the pooled object from hunt to hunt, so the player is added
        // just when the list does not hold it yet.
        auto& sources = lookAtAimConstraint->data.sourceObjects;
        bool known = false;
        for (int i = 0; i < sources.Count(); ++i) known = known || sources[i].transform == playerPlacement;
        if (!known) sources.Add({playerPlacement, 1});
    }
    // Comes after the source list is filled, so that the rig is built with the player in it.
    if (rig) rig->Build();

    if (hudController) hudController->Setup(context, minigameModel, model, *this);

    SetupBehaviourTree();

    if (useProceduralFlinchAnimation) {
        proceduralFlinchComponent = GetComponent<ProceduralFlinch>();
        if (proceduralFlinchComponent) {
            proceduralFlinchComponent->SetEnabled(true);
            proceduralFlinchComponent->Setup(model->MinForceForFullFlinch());
        }
    }

    // A static prey is not moved later, so it is turned to the camera once here. A model-driven
    // flyer is lifted to its height with a step of 0, which does not advance it along the path.
    switch (locomotionType) {
    case Model::LocomotionType::Static:
        if (const auto& camera = minigameModel->PlayerCamera())
            transform()->SetRotation(Facing(Position(), camera->Position()));
        break;
    case Model::LocomotionType::FlyingModelDriven:
        if (follower && agent)
            follower->Move(0, agent->baseOffset() + transform()->lossyScale().y * agent->height());
        break;
    default: break;
    }

    // One roll, 0 or 1, serves both blends, so a prey walks and runs in the same variant.
    const float r = static_cast<float>(Rng().Range(0, 2));
    if (animation) {
        animation->SetFloat(Params::WalkBlend, r);
        animation->SetFloat(Params::RunBlend, r);
    }
}

void PreyController::SetupBehaviourTree() {
    behavior = locomotionType == Model::LocomotionType::Static
                   ? AI::PreyBehaviour::StaticRangedEnemy(owner(), agent, model, this).Build()
                   : AI::PreyBehaviour::Default(owner(), agent, model, this).Build();
    // The source has to exist before the first tick, since the idle loop and the timers started by
    // nodes and hits link to it and would otherwise not end with the release.
    cts = std::make_shared<Engine::CancellationTokenSource>();
    BehaviourLoop(behavior, cts->Token()).Forget();
}

// The tree is taken by value, so the coroutine holds its own share and a later change of
// `behavior` cannot destroy the tree under it.
Engine::Task<> PreyController::BehaviourLoop(std::shared_ptr<Engine::BehaviourTree> tree, Engine::CancellationToken token) {
    // One wait kept for the loop's life: awaiting it again each frame allocates nothing.
    Engine::FrameWait endOfFrame(Engine::PlayerLoopTiming::EndOfFrame, token);
    while (!token.IsCancellationRequested()) {
        tree->Tick();
        co_await endOfFrame;
    }
}

// The lookup uses the whole combination of flags as its key: an override for one flag does not
// apply while a second flag is set as well. A state without an entry plays at speed 1.
void PreyController::OnStateChanged(Model::PreyModel& changed) {
    AnimationStateParameters parameters;
    float multiplier = animationStateOverrides.TryGetValue(changed.State(), parameters) ? parameters.speedMultiplier : 1.0f;
    if (animation) animation->SetFloat(Params::MovementSpeedParam, multiplier);
}

// Aim data names one active prey, so a prey that is not the one aimed at clears its own highlight
// here. The HUD is shown or hidden by aiming just in the stealth phase.
void PreyController::OnAimUpdate(const Model::AimInfo& aimInfo) {
    const bool stealth = minigameModel && minigameModel->Phase() == Systems::MinigamePhase::Stealth;
    if (aimInfo.activePrey.get() == this && aimInfo.isCloseEnoughToShowWeakPoint) {
        HighlightWeakPoints(true, aimInfo.isWeakPointAimed);
        if (stealth) ShowStealthHUD();
    } else {
        HighlightWeakPoints(false, false);
        if (stealth) HideHUD();
    }
}

// Works in two stages: the locomotion type decides how long this frame's step is, then the pathing
// type decides who carries it out. The animator's speed is set before the IsMoving test, so a
// slowed prey that stands still is animated slowly too.
void PreyController::OnAnimatorMove() {
    if (!model) return;
    const float dt = Engine::Time::deltaTime();
    const PreyState state = model->State();
    // Death and stun override the slow-down, so their animations are not played at the reduced
    // speed.
    const bool slowed = Has(state, PreyState::Slowed) && !Has(state, PreyState::Dead) && !Has(state, PreyState::Stunned);
    float heightOffset = 0;
    float step = 0;
    switch (locomotionType) {
    case Model::LocomotionType::FlyingModelDriven:
        if (agent) heightOffset = agent->baseOffset() * transform()->lossyScale().y;
        [[fallthrough]];
    case Model::LocomotionType::ModelDriven: {
        const bool stealth = minigameModel && minigameModel->Phase() == Systems::MinigamePhase::Stealth;
        const float speed = stealth ? model->StealthMovementSpeedIfNotOnAnimation() : model->RushMovementSpeedIfNotOnAnimation();
        // The factor is the share of speed that remains, not the share taken away. With a speed of
        // 5 and a factor of 0.4 the prey moves at 2 units per second, which is a step of 0.04 in a
        // frame of 0.02 seconds.
        const float slowFactor = slowed ? model->SlowDownPercentOnHit() : 1.0f;
        if (animation) animation->SetSpeed(slowFactor);
        step = speed * slowFactor * dt;
        break;
    }
    case Model::LocomotionType::Static:
        // Clearing the flag makes the test below return, so a static prey takes no step.
        model->SetIsMoving(false);
        break;
    case Model::LocomotionType::AnimationDriven:
        if (animation) {
            animation->SetSpeed(slowed ? model->SlowDownPercentOnHit() : 1.0f);
            // Just the length of the root motion is used; the direction comes from the path or the
            // navigation agent.
            step = animation->deltaPosition().magnitude();
        }
        break;
    }
    if (!model->IsMoving()) return;
    switch (model->PathingType()) {
    case Model::PathingType::Navigation:
        // The agent moves by itself and wants a speed, so the step is divided by the frame time:
        // 0.04 / 0.02 gives 2. A frame of zero length keeps the previous speed.
        if (agent && dt > 0) agent->SetSpeed(step / dt);
        break;
    case Model::PathingType::Path:
        if (follower) follower->Move(step, heightOffset);
        break;
    case Model::PathingType::None: break;
    }
}

void PreyController::OnHit(const Engine::Vector3& point, const Engine::Vector3& direction,
                           const Engine::Ref<Engine::Rigidbody>& hitBody, float staggerForce) {
    if (!model) return;
    auto huntPool = pool;
    if (!bloodGushes.empty() && huntPool) {
        // The integer range excludes its upper bound, so the size of the list can be passed and
        // the index stays inside it.
        const auto& gushTemplate = bloodGushes[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(bloodGushes.size())))];
        if (auto gush = huntPool->Rent(gushTemplate)) {
            // The gush points back along the shot, towards where it came from.
            gush->transform()->SetPositionAndRotation(point, UpAlong(-direction));
            ReturnAfter(huntPool, gush, Token()).Forget();
        }
        if (!bloodSplats.empty()) {
            const auto& splatTemplate =
                bloodSplats[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(bloodSplats.size())))];
            // The splat lies below the hit, at the height of the prey's own position.
            if (auto splat = huntPool->Rent(splatTemplate))
                splat->transform()->SetPosition(Engine::Vector3(point.x, Position().y, point.z));
        }
    }

    if (model->SlowDownOnHitDuration() > 0) Slow();

    const bool flinching = useProceduralFlinchAnimation && proceduralFlinchComponent;
    if (!Has(model->State(), PreyState::Stunned)) {
        const float now = Engine::Time::time();
        // Stagger builds up over hits and drains with time. With 30 stored, a drain of 10 per
        // second and one second since the last hit, 20 remain; a hit of 25 makes 45, which stuns
        // at a minimum of 40 and is stored at a minimum of 50. Hits taken during a stun are not
        // counted.
        float account = std::max(0.0f, lastHitStaggerQuantity - (now - lastHitTime) * model->StaggerDrainPerSecond());
        if (account + staggerForce >= model->MinStaggerForStun()) {
            lastHitStaggerQuantity = 0;
            Stun();
            if (flinching) proceduralFlinchComponent->ForceResetFlinch();
            // An infinite force passes whatever finite threshold the flinch component was given,
            // so a stunning hit gets the full flinch.
            staggerForce = std::numeric_limits<float>::infinity();
        } else {
            lastHitStaggerQuantity = account + staggerForce;
        }
        lastHitTime = now;
    }

    if (flinching) proceduralFlinchComponent->OnHit(direction, point, staggerForce);

    // Kept for OnDie, which pushes the ragdoll with the last hit. A killing hit therefore has to
    // be reported here before the model raises its die event.
    lastHitDirection = direction;
    lastHitPosition = point;
    lastHitBody = hitBody;
}

// The pool is held by value, so it lives at least until the item has been handed back.
Engine::Task<> PreyController::ReturnAfter(std::shared_ptr<Utils::Pool> huntPool, Engine::Ref<Engine::SceneObject> item,
                                           Engine::CancellationToken token) {
    // The gush goes back when its time is up or its prey is released, so none outlives its hunt.
    Engine::Task<> wait = Engine::Delay(std::chrono::milliseconds(3000), Engine::DelayType::DeltaTime,
                                        Engine::PlayerLoopTiming::Update, token);
    // Cancellation is swallowed because both endings have to reach the release below.
    try {
        co_await wait;
    } catch (const Engine::OperationCanceledException&) {
    }
    if (item) huntPool->ReleaseItem(item);
}

// The cross product with a unit direction gives the distance of the weak point's centre from the
// line of the shot. For direction (0, 0, 1) and an offset of (0.3, 0, 2) it is 0.3, a hit for a
// radius of 0.5 and a miss for 0.25.
bool PreyController::IsWeakPointHit(const Engine::Vector3& point, const Engine::Vector3& direction) const {
    const Engine::Vector3 unit = direction.normalized();
    for (const auto& wp : weakPoints) {
        if (!wp) continue;
        if (Engine::Vector3::Cross(unit, wp->Position() - point).magnitude() <= wp->Radius()) return true;
    }
    return false;
}

// Picks the weak point nearest to the ray's line and returns two squared distances, first from the
// ray's origin and then from the line. An offset of (0.3, 0, 2) along (0, 0, 1) gives 4.09 and
// 0.09. With no weak point both values are the largest float.
std::pair<float, float> PreyController::GetClosestWeakPointInfo(const Engine::Ray& ray) const {
    constexpr float none = std::numeric_limits<float>::max();
    std::pair<float, float> best{none, none};
    bool found = false;
    const Engine::Vector3 unit = ray.direction().normalized();
    for (const auto& wp : weakPoints) {
        if (!wp) continue;
        const Engine::Vector3 offset = wp->Position() - ray.origin();
        const float line = Engine::Vector3::Cross(unit, offset).sqrMagnitude();
        if (!found || line < best.second) {
            best = {offset.sqrMagnitude(), line};
            found = true;
        }
    }
    return best;
}

// Gives an empty reference when the prey has no weak points, so callers have to test it.
Engine::Ref<WeakPointController> PreyController::GetFirstWeakpoint() const {
    return weakPoints.empty() ? Engine::Ref<WeakPointController>() : weakPoints.front();
}

void PreyController::SetWeakpointScale(float newScale) {
    for (const auto& wp : weakPoints)
        if (wp) wp->SetScale(newScale);
}

void PreyController::HighlightWeakPoints(bool highlight, bool isWeakPointAimed) {
    for (const auto& wp : weakPoints)
        if (wp) wp->SetActive(highlight);
    if (hudController) hudController->SetIsWeakPointAimed(isWeakPointAimed);
}

void PreyController::ShowStealthHUD() {
    if (hudController) hudController->SetStealthMode();
}

void PreyController::ShowRegularHUD() {
    if (hudController) hudController->SetRegularMode();
}

void PreyController::HideHUD() {
    if (hudController) hudController->SetIsVisible(false);
}

void PreyController::AddModelPreyStateFlag(PreyState flag) {
    if (model) model->SetState(model->State() | flag);
}

// Clears just the given bits and leaves the other flags as they are: 6 without 2 is 4.
void PreyController::RemoveModelPreyStateFlag(PreyState flag) {
    if (model) model->SetState(static_cast<PreyState>(static_cast<int>(model->State()) & ~static_cast<int>(flag)));
}

// The move state goes to Idle first, so the prey stops walking or running for the scream. The
// Scream flag is not touched, and the sound is played by OnScream.
void PreyController::Scream() {
    if (!animation) return;
    animation->SetInteger(Params::MovingStateParam, Params::Idle);
    animation->SetFloat(Params::AlertBlend, static_cast<float>(Rng().Range(0, 2)));
    animation->SetTrigger(Params::ScreamParam);
}

void PreyController::Rush() {
    if (animation) animation->SetInteger(Params::MovingStateParam, Params::Run);
}

void PreyController::Walk() {
    if (animation) animation->SetInteger(Params::MovingStateParam, Params::Walk);
}

void PreyController::ToggleAttack(bool isOn) {
    AddModelPreyStateFlag(PreyState::Attack);
    if (!animation) return;
    animation->SetFloat(Params::AttackBlend, static_cast<float>(Rng().Range(0, 2)));
    animation->SetBool(Params::AttackParam, isOn);
}

// The running loop is cancelled before a new one starts, so two loops do not write the same blend.
// The new source is linked to the prey's token and thus ends with a release as well.
void PreyController::ToggleIdle(bool isOn) {
    if (idleCts) {
        idleCts->Cancel();
        idleCts.reset();
    }
    if (!isOn) return;
    idleCts = Engine::CancellationTokenSource::CreateLinkedTokenSource({Token()});
    if (animation) animation->SetInteger(Params::MovingStateParam, Params::Idle);
    IdleLoop(idleCts->Token()).Forget();
}

// Repeats two steps: half a second of blending to variant 0 or 1, then 3 or 4 seconds of holding
// it. The animator and the token are tested after a blend frame because either can change during
// the wait.
Engine::Task<> PreyController::IdleLoop(Engine::CancellationToken token) {
    Engine::Ref<Engine::Animator> animator = animation;
    // The loop reads its token itself at every frame, so toggling the idle off ends it quietly at its
    // next check, with no cancellation failure (and no allocation) on the way out.
    Engine::FrameWait nextFrame(Engine::PlayerLoopTiming::Update);
    while (!token.IsCancellationRequested() && animator) {
        // The blend runs in the loop itself (linear, scaled time), so a new pass allocates nothing.
        const float target = static_cast<float>(Rng().Range(0, 2));
        const float from = animator->GetFloat(Params::IdleBlend);
        float blended = 0;
        // The small tolerance absorbs rounding in the summed frame times, so 25 frames of 0.02
        // seconds complete the blend without needing a 26th.
        while (blended + 1e-5f < kIdleBlendSeconds) {
            co_await nextFrame;
            if (token.IsCancellationRequested() || !animator) co_return;
            blended += Engine::Time::deltaTime();
            animator->SetFloat(Params::IdleBlend, Engine::Mathf::Lerp(from, target, blended / kIdleBlendSeconds));
        }
        // Game time, checked at each frame's update.
        const double until = Engine::Time::timeAsDouble() + Rng().Range(3, 5);
        while (Engine::Time::timeAsDouble() + Engine::kDelayTolerance < until) {
            co_await nextFrame;
            if (token.IsCancellationRequested()) co_return;
        }
    }
}

// The tween starts from the current weight, so reversing it halfway goes on from there without a
// jump. The older tween is killed first, as both would write the same weight.
void PreyController::LookAtPlayer(bool start) {
    if (!lookAtAimConstraint) return;
    if (lookAtTween.IsActive()) lookAtTween.Kill();
    Engine::Ref<Engine::AimConstraint> constraint = lookAtAimConstraint;
    lookAtTween = Engine::Tweens::To([constraint] { return constraint ? constraint->weight() : 0.0f; },
                                     [constraint](float v) {
                                         if (constraint) constraint->SetWeight(v);
                                     },
                                     start ? 1.0f : 0.0f, lookAtPlayerTweenDuration);
    lookAtTween.SetTarget(constraint);
}

// The target rotation is worked out once at the start, so a camera that moves during the turn is
// not followed.
void PreyController::TurnToPlayer(float durationSec) {
    if (!minigameModel || !minigameModel->PlayerCamera()) return;
    if (turnTween.IsActive()) turnTween.Kill();
    turnTween = Engine::TweenRotate(transform(), Facing(Position(), minigameModel->PlayerCamera()->Position()), durationSec);
}

// The full width of the limits: -60 to 60 gives 120. A prey without a constraint gets 0, a range
// with no width.
float PreyController::GetLookAtPlayerMaxAcceptableFov() const {
    if (!lookAtAimConstraint) return 0;
    const auto& limits = lookAtAimConstraint->data.limits;
    return limits.y - limits.x;
}

// OnHit does not call this while the Stunned flag is set, so its stuns do not overlap and one
// timer without a source of its own is enough.
void PreyController::Stun() {
    AddModelPreyStateFlag(PreyState::Stunned);
    if (animation) {
        animation->SetTrigger(Params::StartStunTrigger);
        animation->SetBool(Params::IsStunnedBool, true);
    }
    StunTimer(Token()).Forget();
}

Engine::Task<> PreyController::StunTimer(Engine::CancellationToken token) {
    Engine::Task<> wait = Engine::Delay(Milliseconds(model->StunDuration()), Engine::DelayType::DeltaTime,
                                        Engine::PlayerLoopTiming::Update, token);
    // A cancelled wait throws here, so the lines below do not touch the model or the animator
    // after a release.
    co_await wait;
    RemoveModelPreyStateFlag(PreyState::Stunned);
    if (animation) animation->SetBool(Params::IsStunnedBool, false);
}

// Each new hit restarts the slow-down. Without cancelling the older timer it would clear the flag
// too early: with 2 seconds and hits at 0 and 1.5, the flag now goes at 3.5 and not at 2.
void PreyController::Slow() {
    AddModelPreyStateFlag(PreyState::Slowed);
    if (slowCts) slowCts->Cancel();
    slowCts = Engine::CancellationTokenSource::CreateLinkedTokenSource({Token()});
    SlowTimer(slowCts->Token()).Forget();
}

Engine::Task<> PreyController::SlowTimer(Engine::CancellationToken token) {
    Engine::Task<> wait = Engine::Delay(Milliseconds(model->SlowDownOnHitDuration()), Engine::DelayType::DeltaTime,
                                        Engine::PlayerLoopTiming::Update, token);
    co_await wait;
    RemoveModelPreyStateFlag(PreyState::Slowed);
}

// Makes the corpse ignore bullets, plays the death, stops the tree and gives up the channel; after
// that it either stays with the death animation or turns into a ragdoll.
void PreyController::OnDie(Model::PreyModel& died) {
    // Removed first, so a repeated die event does not run the death twice.
    died.die.Remove(dieHandle);
    if (&died == subscribedModel.get()) dieHandle = 0;

    const int explosion = Utils::TagsAndLayers::ExplosionLayer();
    for (const auto& c : hitColliders) {
        if (!c) continue;
        if (explosion != 0 && ((1 << c->owner()->layer()) & explosion) != 0)
            c->SetEnabled(false);
        else
            c->owner()->SetLayer(Utils::TagsAndLayers::IgnoreBullets());
    }
    if (collider) collider->SetEnabled(false);
    if (agent) agent->SetEnabled(false);

    if (animation) {
        // Undoes a slow-down that may still be set on the animator, so the death plays at normal
        // speed.
        animation->SetSpeed(1);
        animation->SetFloat(Params::DeathBlend, static_cast<float>(Rng().Range(0, 2)));
        animation->SetBool(Params::DeadParam, true);
    }
    if (sfx) PlaySound(sfx->dead);
    // The attack node does not finish by itself, so the tree has to be reset to end it.
    if (behavior) behavior->Reset();

    // Frees the channel for another prey. Clearing the reference keeps OnPoolRelease from freeing
    // it a second time, when another prey may already hold it.
    if (model && model->Channel()) {
        model->Channel()->Free();
        model->SetChannel({});
    }

    if (!useRagdoll) return;
    // With a chance of 0.3, a roll of 0.25 keeps the death animation and a roll of 0.8 goes on to
    // the ragdoll.
    if (Rng().Value() <= ChanceOfCannedDeath) return;

    // The bodies have to leave kinematic mode before the push below, because a kinematic body
    // ignores forces. The animator is switched off as well, or it would go on posing the same
    // bones.
    for (const auto& body : ragdollBodies)
        if (body) body->SetIsKinematic(false);
    if (agent) agent->SetEnabled(false);
    if (animation) animation->SetEnabled(false);
    if (useProceduralFlinchAnimation && proceduralFlinchComponent) proceduralFlinchComponent->StopFlinching();

    // Without a body to push the push is skipped; the corpse still comes to rest and sinks.
    Engine::Ref<Engine::Rigidbody> body = lastHitBody ? lastHitBody : mainBody;
    if (body) body->AddForceAtPosition(lastHitDirection * onDeathRagdollPushModifier, lastHitPosition, Engine::ForceMode::Impulse);
    RagdollRest(Token()).Forget();
}

Engine::Task<> PreyController::RagdollRest(Engine::CancellationToken token) {
    Engine::Task<> wait = Engine::Delay(Milliseconds(deathVfxDelaySecondsWhenRagdolling), Engine::DelayType::DeltaTime,
                                        Engine::PlayerLoopTiming::Update, token);
    co_await wait;
    // Freezes the corpse in the pose it came to rest in before the death effect begins.
    for (const auto& body : ragdollBodies)
        if (body) body->SetIsKinematic(true);
    OnFinalRestingPlace();
}

// A ragdoll death arrives here from RagdollRest, while an animated one is left to call it by its
// registered name. The effect receives cts itself, so it is bound to the same source as the prey's
// timers.
void PreyController::OnFinalRestingPlace() {
    if (deathVFXController && cts) deathVFXController->OnDie(cts);
}

void PreyController::DeathVfxSinkIntoGround(const Engine::Vector3& newPosition) { transform()->SetPosition(newPosition); }

// A handle of 0 means not subscribed. Clearing the handles lets this run again without effect, for
// example after OnDie has already removed its own.
void PreyController::Unsubscribe() {
    if (minigameModel && aimHandle) minigameModel->OnCurrentPreyAimingDataUpdated.Remove(aimHandle);
    aimHandle = 0;
    if (subscribedModel) {
        if (dieHandle) subscribedModel->die.Remove(dieHandle);
        // The old model would otherwise stay reachable from this pooled object.
        if (stateHandle) subscribedModel->stateChanged.Remove(stateHandle);
    }
    dieHandle = stateHandle = 0;
    subscribedModel.reset();
}

void PreyController::OnPoolRelease() {
    // The hunt reference doubles as the mark of a prey that is set up, so a second release or a
    // later destruction does nothing. It is dropped last, because Unsubscribe still needs it.
    if (!minigameModel) return;
    if (cts) cts->Cancel();
    // Dropping these two without cancelling them is enough, as they are linked to cts, which has
    // just been cancelled.
    if (idleCts) idleCts.reset();
    if (slowCts) slowCts.reset();
    if (lookAtTween.IsActive()) lookAtTween.Kill();
    if (turnTween.IsActive()) turnTween.Kill();
    Unsubscribe();
    if (behavior) behavior->Reset();
    if (model && model->Channel()) {
        model->Channel()->Free();
        model->SetChannel({});
    }
    minigameModel.reset();
}

// Deals no damage itself: the attack node listens to the event and lowers the barrier's hit
// points.
void PreyController::OnAttack() {
    if (sfx) PlaySound(sfx->attack);
    AnimationHit();
}

void PreyController::OnRangedAttack() {
    // An animation can still report a shot after the hunt has been released or the rush is over;
    // such a shot is dropped.
    if (!minigameModel || minigameModel->Phase() != Systems::MinigamePhase::Rush) return;
    if (sfx) PlaySound(sfx->attack);
    if (projectileTemplate && pool && model) {
        auto projectile = pool->Rent<PreyProjectileController>(projectileTemplate->sceneObject());
        const auto& barrier = minigameModel->BarrierController();
        if (projectile && barrier) {
            Engine::Vector3 origin = projectileOrigin ? projectileOrigin->position() : Position();
            projectile->Setup(origin, barrier->GetRangedAttackDestination(Rng()), minigameModel, model->Damage(),
                              model->ProjectileSpeed());
        }
    }
    // The attack is ended before the event is raised, so listeners find the flag already cleared.
    // The event also comes when no projectile could be fired, so the node waiting for it can
    // finish.
    RemoveModelPreyStateFlag(PreyState::Attack);
    if (animation) animation->SetBool(Params::AttackParam, false);
    RangedAttackFired();
}

void PreyController::OnIdle() {
    if (sfx) PlaySound(sfx->idle);
}

void PreyController::OnScream() {
    if (sfx) PlaySound(sfx->alert);
}

// Runs the death handling directly, without the model raising its die event.
void PreyController::EditorDie() {
    if (model) OnDie(*model);
}

// Overwrites the references with what is found on this object, so a missing component leaves an
// empty one. The HUD is looked for among the children, inactive ones included.
void PreyController::GetComponents() {
    animation = GetComponent<Engine::Animator>();
    follower = GetComponent<PathFollower>();
    agent = GetComponent<Engine::NavigationAgent>();
    audioSource = GetComponent<Engine::AudioSource>();
    proceduralFlinchComponent = GetComponent<ProceduralFlinch>();
    rig = GetComponent<Engine::RigBuilder>();
    hudController = GetComponentInChildren<PreyHUDController>(true);
}

// Falls back to the prey's own position when no collider is assigned.
Engine::Vector3 PreyController::Center() const { return collider ? collider->bounds().center() : Position(); }

} // namespace Tarsk::Controllers

// The stored fields of PreyController's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Controllers::PreyController::AnimationStateParameters, speedMultiplier)
