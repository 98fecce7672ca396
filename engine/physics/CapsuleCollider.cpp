/*
 * Turns the capsule's local settings into a world-space radius and axis vector, then has
 * detail::Place position the shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/scene/Transform.h"

namespace Engine {

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) throw ArgumentOutOfRangeException("direction");
    direction_ = direction;
    MarkShapeChanged();
}

void CapsuleCollider::BuildShape(const detail::WorldFrame& frame, detail::PhysicsShape& shape,
                              detail::ShapePlacement& placement) const {
    Vector3 scale = frame.scale;
    float axisScale = std::abs(scale[direction_]);
    // The modulo picks the two other axes: direction 1 uses z and x.
    float crossScale = std::max(std::abs(scale[(direction_ + 1) % 3]), std::abs(scale[(direction_ + 2) % 3]));
    float radius = std::abs(radius_) * crossScale;
    float height = std::max(std::abs(height_) * axisScale, 2 * radius);
    Vector3 axis;
    axis[direction_] = 1;
    // Runs from the centre to a cap's centre. With direction 1, scale (1, 2, 3) and default sizes,
    // radius is 1.5, height 4 and this length 0.5; the height minimum keeps it from going
    // negative.
    Vector3 half = frame.rotation * axis * (height * 0.5f - radius);
    shape = {};
    shape.kind = detail::ShapeKind::Capsule;
    shape.radius = radius;
    placement = {frame.Linear(center_), half};
    detail::Place(shape, placement, frame.translation);
}

} // namespace Engine

// The stored fields of CapsuleCollider's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::CapsuleCollider, Collider, center_, radius_, height_, direction_)
