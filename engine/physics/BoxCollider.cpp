/*
 * Turns the box's local centre and size into a world-space physics shape and hands it to
 * detail::Place for positioning.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {

void BoxCollider::BuildShape(const detail::WorldFrame& frame, detail::PhysicsShape& shape,
                              detail::ShapePlacement& placement) const {
    Vector3 scale = frame.scale;
    shape = {};
    shape.kind = detail::ShapeKind::Box;
    shape.rotation = frame.rotation;
    // Absolute values keep the extents positive under a mirroring scale: size 2 with scale -3
    // gives a half extent of 3.
    shape.halfExtents = Vector3(std::abs(size_.x * scale.x), std::abs(size_.y * scale.y), std::abs(size_.z * scale.z)) * 0.5f;
    placement = {frame.Linear(center_), Vector3::zero()};
    detail::Place(shape, placement, frame.translation);
}

} // namespace Engine

// The stored fields of BoxCollider's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::BoxCollider, Collider, center_, size_)
