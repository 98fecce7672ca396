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
    const detail::PhysicsShape& worldShape() const;
    // Engine use: the world shape's box, made with the shape.
    const Bounds& worldBounds() const {
        worldShape();
        return box_;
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
    // Re-reads the shape from the transform (with its parent and the parent's world count): placed again
    // when only positions changed, else built.
    void ReadShape(const Transform& transform, const Transform* parent, std::uint64_t parentStamp) const;

    // What the shape's orientation and size were last built from: the parent's world axes and rotation
    // and the transform's own rotation and scale.
    struct BuiltFrom {
        Vector3 parentColumns[3];
        Quaternion parentRotation;
        Quaternion localRotation;
        Vector3 localScale;
    };

    bool isTrigger_ = false;
    mutable detail::PhysicsShape shape_;
    mutable Bounds box_;
    mutable detail::ShapePlacement placement_;
    mutable BuiltFrom builtFrom_;
    mutable bool built_ = false;
    mutable std::uint64_t shapeStamp_ = 0;
    mutable bool shapeStale_ = true;
    // The shape was re-read since the physics scene last took its box.
    mutable bool boundsStale_ = true;
    mutable Rigidbody* attached_ = nullptr;
    mutable std::uint64_t attachedStamp_ = 0;
    mutable std::uint64_t attachedEpoch_ = 0;
    bool registered_ = false;
};

} // namespace Engine
