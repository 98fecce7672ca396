#pragma once
// The barrier in the scene: follows its model's hit points through damage stages to its fall, plays
// the hit and destruction sounds and offers the points prey attack it at.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEvent.h"
#include "minigame/flow/BarrierModel.h"
#include "minigame/flow/HuntRandom.h"

namespace Tarsk::Controllers {

class BarrierController : public Engine::Behaviour {
public:
    using AudioEventRef = Engine::Ref<Architecture::SO::AudioEvent>;

    BarrierController();

    const std::string GIB_TRIGGER_NAME;
    const int HIT_TRIGGER_NAME;
    const int FALL_TRIGGER_NAME;

    // Settings.
    int totalLevelsOfDestruction = 0;
    AudioEventRef barrierHitEvent;
    AudioEventRef barrierDestroyedEvent;
    Engine::Ref<Engine::Transform> rangedAttackPointContainer;
    Engine::Ref<Engine::Transform> swarmAttackPointContainer;

    // Takes the attack points and the sound source, follows the model's update (once, whatever the
    // earlier subscriptions), applies the current hit points, then takes the animation: a first set-up
    // sets no trigger, a later one does.
    void Setup(std::shared_ptr<Model::BarrierModel> model);
    // Rebinds the animation and stands the barrier up again.
    void Reset();
    // The position of an attack point chosen uniformly with the hunt's random source;
    // ArgumentOutOfRangeException when there are none.
    Engine::Vector3 GetRangedAttackDestination(Systems::HuntRandom& random) const;
    Engine::Vector3 GetSwarmAttackDestination(Systems::HuntRandom& random) const;

    bool Destroyed() const { return destroyed; }
    const std::vector<Engine::Ref<Engine::Transform>>& RangedAttackPoints() const { return rangedAttackPoints; }
    const std::vector<Engine::Ref<Engine::Transform>>& SwarmAttackPoints() const { return swarmAttackPoints; }

    void OnBarrierModelUpdate(Model::BarrierModel& model);

    ENGINE_DECLARE_FIELDS(BarrierController)

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();
    void Play(const AudioEventRef& audioEvent) const;

    Engine::Ref<Engine::Animator> animation;
    bool destroyed = false;
    std::vector<Engine::Ref<Engine::Transform>> rangedAttackPoints;
    std::vector<Engine::Ref<Engine::Transform>> swarmAttackPoints;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::shared_ptr<Model::BarrierModel> model;
};

} // namespace Tarsk::Controllers
