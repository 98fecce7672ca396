#pragma once
// A sphere around `center` (local). In the world its radius is scaled by the largest absolute
// component of the transform's lossy scale.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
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

    ENGINE_DECLARE_FIELDS(SphereCollider)

protected:
    void BuildShape(const detail::WorldFrame& frame, detail::PhysicsShape& shape,
                    detail::ShapePlacement& placement) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

} // namespace Engine
