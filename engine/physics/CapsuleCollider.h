#pragma once
// A capsule around `center` (local) along the local axis `direction` (0 x, 1 y, 2 z). In the world its
// radius is scaled by the larger absolute cross-axis component of the lossy scale and its height by the
// axis component; the height is never below twice the radius.
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        MarkShapeChanged();
    }
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        MarkShapeChanged();
    }
    float height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        MarkShapeChanged();
    }
    int direction() const { return direction_; }
    // 0, 1 or 2; ArgumentOutOfRangeException otherwise.
    void SetDirection(int direction);

    ENGINE_DECLARE_FIELDS(CapsuleCollider)

protected:
    void BuildShape(const detail::WorldFrame& frame, detail::PhysicsShape& shape,
                    detail::ShapePlacement& placement) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

} // namespace Engine
