#include "minigame/prey/WeakPointController.h"

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"

namespace Tarsk::Controllers {

void WeakPointController::Awake() {
    SetActive(false);
    collider = GetComponent<Engine::SphereCollider>();
    if (collider) {
        collider->SetEnabled(true);
        collider->SetRadius(radius);
    }
    originalRadius = radius;
    SetScale(1);
}

void WeakPointController::OnEnable() {
    radius = originalRadius;
    SetScale(1);
}

Engine::Vector3 WeakPointController::Position() const {
    // Asked for every prey several times a frame: read through pointers, as a handle made and dropped
    // here costs two atomic count changes.
    if (const Engine::Transform* placement = cachedPlacement.get()) return placement->position();
    const Engine::SceneObject* object = owner();
    const Engine::Transform* own = object ? object->transformPointer() : nullptr;
    if (!own) throw Engine::NullReferenceException();
    return own->position();
}

void WeakPointController::SetActive(bool isActive) {
    for (const auto* marker : {&renderer, &secondRenderer, &thirdRenderer, &fourthRenderer})
        if (*marker) (*marker)->SetEnabled(isActive);
}

void WeakPointController::SetScale(float newScale) {
    radius *= newScale;
    if (renderer) renderer->transform()->SetLocalScale(Engine::Vector3::one() * (2 * radius));
}

} // namespace Tarsk::Controllers

// The stored fields of WeakPointController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::WeakPointController, Engine::Behaviour, radius, renderer,
                             secondRenderer, thirdRenderer, fourthRenderer, cachedPlacement)
