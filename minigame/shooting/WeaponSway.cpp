/*
 * Eases the weapon's local position towards a look-dependent offset; Awake has to store the
 * transform and the rest position before the first Update reads them.
 */
#include "minigame/shooting/WeaponSway.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "minigame/shooting/InputSystem.h"

namespace Tarsk::Controllers {

void WeaponSway::Awake() {
    cachedPlacement = transform();
    initialPosition = cachedPlacement->localPosition();
}

void WeaponSway::Update() {
    const Engine::Vector2& look = Systems::InputSystem::Input;
    float x = std::clamp(look.x * amount, -maxAmount, maxAmount);
    float y = std::clamp(look.y * amount, -maxAmount, maxAmount);
    Engine::Vector3 target = initialPosition + Engine::Vector3(x, y, 0);
    // Held at 1 so that a long frame lands on the target and does not pass it: 0.2 s at smooth 10
    // gives 2, cut to 1.
    float fraction = std::clamp(Engine::Time::deltaTime() * smooth, 0.0f, 1.0f);
    cachedPlacement->SetLocalPosition(Engine::Vector3::Lerp(cachedPlacement->localPosition(), target, fraction));
}

} // namespace Tarsk::Controllers

// The stored fields of WeaponSway's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::WeaponSway, Engine::Behaviour, amount, maxAmount, smooth)
