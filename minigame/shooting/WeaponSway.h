#pragma once
// The weapon lags behind the look movement: every frame its local position moves towards its rest
// position plus the clamped look delta × amount, by frame time × smooth.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Tarsk::Controllers {

class WeaponSway : public Engine::Behaviour {
public:
    float amount = 0;
    float maxAmount = 0;
    float smooth = 0;

    ENGINE_DECLARE_FIELDS(WeaponSway)

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> cachedPlacement;
    Engine::Vector3 initialPosition{};
};

} // namespace Tarsk::Controllers
