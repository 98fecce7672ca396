#pragma once
// A box of `size` around `center` (local), oriented with its transform; centre and size are scaled by
// the lossy scale in the box's own axes (no skew).
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        MarkShapeChanged();
    }
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size) {
        size_ = size;
        MarkShapeChanged();
    }

    ENGINE_DECLARE_FIELDS(BoxCollider)

protected:
    void BuildShape(const detail::WorldFrame& frame, detail::PhysicsShape& shape,
                    detail::ShapePlacement& placement) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

} // namespace Engine
