#pragma once
// A collider: a solid or trigger volume on a scene object. It takes part in queries and steps while it
// is enabled and its object is active in hierarchy in a loaded scene; colliders are registered in the
// order they became enabled there (re-enabling moves one to the end). Its world shape follows its
// transform and is re-read only after the transform (or an ancestor) changed.
#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Rigidbody;
class Transform;
namespace detail {
class PhysicsWorld;
}

class Collider : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    // The world box around the shape.
    Bounds bounds() const { return worldBounds(); }
    // The position itself when inside or on the shape, else the nearest surface point.
    Vector3 ClosestPoint(const Vector3& position) const { return worldShape().ClosestPoint(position); }
    Vector3 ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }
    // The rigid body on this object or its nearest ancestor, none without one.
    Ref<Rigidbody> attachedRigidbody() const;

    // Engine use: the shape in world space, re-read when the transform or the settings changed.
    const detail::PhysicsShape& worldShape() const {
        Refresh(cache_);
        return cache_.shape;
    }
    // Engine use: the world shape's box, made with the shape.
    const Bounds& worldBounds() const {
        Refresh(cache_);
        return cache_.box;
    }

    ENGINE_DECLARE_FIELDS(Collider)

protected:
    Collider() = default;
    // The shape in the given world frame, and how it follows a pure move of that frame.
    virtual void BuildShape(const detail::WorldFrame& frame, detail::PhysicsShape& shape,
                            detail::ShapePlacement& placement) const = 0;
    void MarkShapeChanged();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;
    Rigidbody* AttachedBody() const;
    // Re-reads the cache when this collider's settings or its transform (or an ancestor) changed since
    // the cache was read; true when it did.
    bool Refresh(detail::ShapeCache& cache) const;
    // Re-reads the cache from the transform (with its parent and the parent's world count): placed again
    // when only positions changed and the cache has the current settings, else built. Touches this
    // collider only to build.
    void ReadShape(detail::ShapeCache& cache, const Transform& transform, const Transform* parent,
                   std::uint64_t parentStamp, bool settingsCurrent) const;
    std::uint64_t settingsVersion() const { return settingsVersion_; }

    bool isTrigger_ = false;
    // The shape for this collider's own answers; the physics scene keeps its own copy of it.
    mutable detail::ShapeCache cache_;
    // Advances with every change of the shape's settings.
    std::uint64_t settingsVersion_ = 1;
    mutable Rigidbody* attached_ = nullptr;
    mutable std::uint64_t attachedStamp_ = 0;
    mutable std::uint64_t attachedEpoch_ = 0;
    bool registered_ = false;
};

} // namespace Engine
