/*
 * Kicks the weapon's visible object back and eases it home. Impulse records the rest and kicked
 * positions with the start time, and LateUpdate interpolates between them until the duration has
 * passed. The impulsed flag links the two: while it is false, LateUpdate leaves the object's
 * position alone.
 */
#include "minigame/shooting/ShotImpulseController.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace Tarsk::Controllers {

void ShotImpulseController::Impulse(float recoil, float duration) {
    if (!weaponVisualModel) return;
    auto placement = weaponVisualModel->transform();
    standardPosition = placement->localPosition();
    impulseStart = Engine::Time::time();
    impulseDuration = std::isfinite(duration) && duration > 0 ? duration : 0;
    // A recoil of 2 gives a kick of 0.2 units, turned by the local rotation because the position
    // it is subtracted from is local too.
    Engine::Vector3 back = placement->localRotation() * Engine::Vector3::forward() * (recoil / 10);
    placement->SetLocalPosition(standardPosition - back);
    impulsedPosition = placement->localPosition();
    impulsed = true;
}

void ShotImpulseController::LateUpdate() {
    if (!impulsed) return;
    if (!weaponVisualModel) {
        impulsed = false;
        return;
    }
    // With a duration of 0.5, the object is halfway home after 0.25 seconds. A zero duration gives
    // t = 1 directly, which avoids dividing by zero and finishes in this update.
    float t = impulseDuration > 0 ? (Engine::Time::time() - impulseStart) / impulseDuration : 1;
    weaponVisualModel->transform()->SetLocalPosition(impulsedPosition +
                                                     (standardPosition - impulsedPosition) * std::clamp(t, 0.0f, 1.0f));
    if (t >= 1) impulsed = false;
}

} // namespace Tarsk::Controllers

// The stored fields of ShotImpulseController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::ShotImpulseController, Engine::Behaviour, weaponVisualModel)
