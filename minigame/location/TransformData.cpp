/*
 * Takes a snapshot of a transform's local placement and writes it back to that same transform.
 */
#include "minigame/location/TransformData.h"

namespace Tarsk::Systems {

TransformData TransformData::Capture(const Engine::Ref<Engine::Transform>& transform) {
    TransformData data;
    data.transform = transform;
    // Without a transform the record keeps the defaults: identity rotation and a scale of one, so
    // it never describes an item shrunk to nothing.
    if (!transform) return data;
    data.localPosition = transform->localPosition();
    data.localRotation = transform->localRotation();
    data.localScale = transform->localScale();
    return data;
}

void TransformData::Deserialize() const {
    if (!transform) return;
    transform->SetLocalPosition(localPosition);
    transform->SetLocalRotation(localRotation);
    transform->SetLocalScale(localScale);
}

} // namespace Tarsk::Systems

// The stored fields of TransformData's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Systems::TransformData, transform, localPosition, localRotation, localScale)
