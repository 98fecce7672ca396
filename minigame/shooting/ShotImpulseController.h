#pragma once
// The recoil kick: a shot moves the weapon's visible object back along its local forward axis, and
// late updates bring it back over the given duration in scaled time.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace Tarsk::Controllers {

class ShotImpulseController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> weaponVisualModel;

    // A kick of recoil / 10 back; a duration that is not a positive finite number (a weapon with no
    // rate of fire) returns at the next late update.
    void Impulse(float recoil, float impulseDuration);
    bool Impulsed() const { return impulsed; }

    ENGINE_DECLARE_FIELDS(ShotImpulseController)

protected:
    void LateUpdate() override;

private:
    float impulseStart = 0;
    float impulseDuration = 0;
    bool impulsed = false;
    Engine::Vector3 standardPosition{};
    Engine::Vector3 impulsedPosition{};
};

} // namespace Tarsk::Controllers
