#pragma once
// The player rig of a location: the input turns its placement within the pitch and yaw limits; the
// barrier sphere around it is where prey projectiles end.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"

namespace Tarsk::Controllers {

// An allowed range of angles, degrees.
struct MinMax {
    float min = 0;
    float max = 0;
    ENGINE_DECLARE_FIELDS(MinMax)
};

class PlayerController : public Engine::Behaviour, public virtual Systems::ISystem {
public:
    Engine::Ref<Engine::Transform> cachedPlacement;
    Engine::Ref<Engine::Transform> head;
    MinMax angleX{-90, 90};
    MinMax angleY{-180, 180};
    Engine::Ref<Engine::SphereCollider> barrier;

    const Engine::Ref<Engine::Transform>& Head() const { return head; }
    Engine::Quaternion LocalRotation() const;
    void SetLocalRotation(const Engine::Quaternion& rotation);
    // Tweens to the rotation's Euler angles, each axis the short way round.
    Engine::Task<> AnimateLocalRotation(Engine::Quaternion rotation, float duration);
    Engine::Vector3 GetClosestPointOnBarrier(const Engine::Vector3& point) const;

    ENGINE_DECLARE_FIELDS(PlayerController)

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Transform> Placement() const;
};

} // namespace Tarsk::Controllers
