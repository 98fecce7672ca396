#pragma once
// The local placement of one scene item of a lighting preset.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarsk::Systems {

struct TransformData {
    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 localPosition;
    Engine::Quaternion localRotation = Engine::Quaternion::identity();
    Engine::Vector3 localScale = Engine::Vector3::one();

    static TransformData Capture(const Engine::Ref<Engine::Transform>& transform);
    // Nothing once the transform is gone.
    void Deserialize() const;

    ENGINE_DECLARE_FIELDS(TransformData)
};

} // namespace Tarsk::Systems
