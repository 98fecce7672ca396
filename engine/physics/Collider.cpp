#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Engine {

const detail::PhysicsShape& Collider::worldShape() const {
    const Transform& t = *owner()->transform();
    std::uint64_t stamp = t.worldChangeCount();
    if (shapeStale_ || stamp != shapeStamp_) {
        BuildShape(t, shape_);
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
