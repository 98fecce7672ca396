/*
 * Turns a barrier's hit points into animator triggers and sounds, and picks the points that prey
 * attack. Setup gathers the attack points and audio source and subscribes to the model; from then
 * on its updates arrive in OnBarrierModelUpdate, which derives a damage stage and, at zero hit
 * points, sets the destroyed flag. That flag mutes later updates until Reset clears it. Setup has
 * to run before either destination is asked for, because it fills the point lists.
 */
#include "minigame/prey/BarrierController.h"

#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"

namespace Tarsk::Controllers {

namespace {

// A null container yields an empty list rather than an error, so the problem surfaces only when
// PickPoint is asked for a destination.
std::vector<Engine::Ref<Engine::Transform>> ChildrenOf(const Engine::Ref<Engine::Transform>& container) {
    std::vector<Engine::Ref<Engine::Transform>> children;
    if (!container) return children;
    const int count = container->childCount();
    children.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) children.push_back(container->GetChild(i));
    return children;
}

Engine::Vector3 PickPoint(const std::vector<Engine::Ref<Engine::Transform>>& points, Systems::HuntRandom& random,
                          const char* what) {
    if (points.empty()) {
        std::string message = what;
        message += ": the barrier has no attack points";
        throw Engine::ArgumentOutOfRangeException(message);
    }
    const auto& point = points[static_cast<std::size_t>(random.Range(0, static_cast<int>(points.size())))];
    if (!point) throw Engine::NullReferenceException();
    return point->position();
}

std::string StageTrigger(const std::string& prefix, int stage) {
    std::string name = prefix;
    name += std::to_string(stage);
    return name;
}

} // namespace

BarrierController::BarrierController()
    : GIB_TRIGGER_NAME("Gib"), HIT_TRIGGER_NAME(Engine::Animator::StringToHash("BarrierHit")),
      FALL_TRIGGER_NAME(Engine::Animator::StringToHash("Fall")) {}

void BarrierController::Setup(std::shared_ptr<Model::BarrierModel> value) {
    rangedAttackPoints = ChildrenOf(rangedAttackPointContainer);
    swarmAttackPoints = ChildrenOf(swarmAttackPointContainer);
    audioSource = GetComponent<Engine::AudioSource>();
    // Must come before the assignment: it needs the old model to remove the handler from. Setting
    // up again with the same model therefore still leaves one subscription.
    Unsubscribe();
    model = std::move(value);
    // By now the old subscription is gone, so a failed set-up leaves the barrier following no
    // model.
    if (!model) throw Engine::ArgumentNullException("model");
    model->update.Add(this, &BarrierController::OnBarrierModelUpdate);
    OnBarrierModelUpdate(*model);
    animation = GetComponent<Engine::Animator>();
}

void BarrierController::Reset() {
    if (animation) animation->Rebind();
    destroyed = false;
}

Engine::Vector3 BarrierController::GetRangedAttackDestination(Systems::HuntRandom& random) const {
    return PickPoint(rangedAttackPoints, random, "BarrierController.GetRangedAttackDestination");
}

Engine::Vector3 BarrierController::GetSwarmAttackDestination(Systems::HuntRandom& random) const {
    return PickPoint(swarmAttackPoints, random, "BarrierController.GetSwarmAttackDestination");
}

void BarrierController::OnBarrierModelUpdate(Model::BarrierModel& barrier) {
    if (destroyed) return;
    const float fraction = barrier.Hp() / static_cast<float>(barrier.MaxHp());
    // With 4 levels and 30 of 100 hit points, 0.7 * 4 = 2.8 gives stage 2. At zero hit points the
    // product is 4, which the clamp brings down to 3, the last stage.
    const int stage = Engine::Mathf::Clamp(Engine::Mathf::FloorToInt((1 - fraction) * totalLevelsOfDestruction), 0,
                                           totalLevelsOfDestruction - 1);
    if (animation) {
        animation->SetTrigger(HIT_TRIGGER_NAME);
        // Sets the triggers of all stages up to the current one, so a single blow from full health
        // to stage 2 still sets Gib1 and Gib2.
        for (int i = 1; i <= stage; ++i) animation->SetTrigger(StageTrigger(GIB_TRIGGER_NAME, i));
    }
    if (barrier.Hp() == 0) {
        destroyed = true;
        if (animation) {
            // The loop above may have set these triggers in this same call; clearing them and the
            // hit trigger leaves the fall as the one request pending.
            for (int i = 1; i < totalLevelsOfDestruction; ++i)
                animation->ResetTrigger(StageTrigger(GIB_TRIGGER_NAME, i));
            animation->ResetTrigger(HIT_TRIGGER_NAME);
            animation->SetTrigger(FALL_TRIGGER_NAME);
        }
    }
    // Full health plays nothing, which keeps the first update from Setup silent for an undamaged
    // barrier. The flag was settled above, so the final blow plays the destruction sound instead
    // of the hit sound.
    if (fraction != 1) Play(destroyed ? barrierDestroyedEvent : barrierHitEvent);
}

void BarrierController::Play(const AudioEventRef& audioEvent) const {
    if (audioEvent) audioEvent->Play(audioSource);
}

void BarrierController::Unsubscribe() {
    if (model) model->update.Remove(this, &BarrierController::OnBarrierModelUpdate);
}

void BarrierController::OnDestroy() {
    // The model lives on in the hunt; it must not call a destroyed barrier.
    Unsubscribe();
    model.reset();
}

} // namespace Tarsk::Controllers

// The stored fields of BarrierController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::BarrierController, Engine::Behaviour, totalLevelsOfDestruction,
                             barrierHitEvent, barrierDestroyedEvent, rangedAttackPointContainer,
                             swarmAttackPointContainer)
