#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Engine {

const detail::PhysicsShape& Collider::worldShape() const {
    const Transform& t = *owner()->transform();
    std::uint64_t stamp = t.worldChangeCount();
    if (shapeStale_ || stamp != shapeStamp_) {
        // The world values in one walk up the parents: the lossy scale is the matrix read in the
        // object's own axes.
        detail::WorldFrame frame{t.localToWorldMatrix(), t.rotation(), {}};
        Vector3 axes[3] = {frame.rotation * Vector3::right(), frame.rotation * Vector3::up(),
                           frame.rotation * Vector3::forward()};
        const Matrix4x4& m = frame.matrix;
        Vector3 columns[3] = {{m.m00, m.m10, m.m20}, {m.m01, m.m11, m.m21}, {m.m02, m.m12, m.m22}};
        for (int i = 0; i < 3; ++i) frame.scale[i] = Vector3::Dot(axes[i], columns[i]);
        BuildShape(frame, shape_);
        shapeStamp_ = stamp;
        shapeStale_ = false;
    }
    return shape_;
}

Rigidbody* Collider::AttachedBody() const {
    const Transform& t = *owner()->transform();
    std::uint64_t stamp = t.worldChangeCount();
    std::uint64_t epoch = detail::PhysicsWorld::Get().bodyEpoch();
    if (stamp != attachedStamp_ || epoch != attachedEpoch_) {
        attached_ = owner()->GetComponentInParent<Rigidbody>(true).get();
        attachedStamp_ = stamp;
        attachedEpoch_ = epoch;
    }
    return attached_;
}

Ref<Rigidbody> Collider::attachedRigidbody() const { return Ref<Rigidbody>(AttachedBody()); }

void Collider::MarkShapeChanged() {
    shapeStale_ = true;
    if (registered_) detail::PhysicsWorld::Get().MarkShapesChanged();
}

void Collider::OnEnable() { detail::PhysicsWorld::Get().Register(this); }

void Collider::OnDisable() { detail::PhysicsWorld::Get().Unregister(this); }

} // namespace Engine
