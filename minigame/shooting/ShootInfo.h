#pragma once
// One hit of a shot: made by the weapons, applied by the shooting system, counted by the scoring.
#include <string>

#include "engine/scene/Ref.h"
#include "minigame/prey/PreyController.h"

namespace Tarsk::Systems {

struct ShootInfo {
    // True for a hit on a prey.
    bool success = false;
    Engine::Ref<Controllers::PreyController> prey;
    float damage = 0;
    Controllers::PreyController::HitModelInfo hitInfo;

    // "id: {prey object's name} success: True damage: 12.5 weakpoint: False", the damage in its
    // shortest round-trip form.
    std::string ToString() const;
};

} // namespace Tarsk::Systems
