#pragma once
// A rigid body. A non-kinematic body moves by its velocity in the fixed steps (gravity and forces
// included); its world pose is its own, written to its transform each step, and moving the transform
// moves the body. A kinematic body follows its transform and counts as standing still. Bodies never
// rotate from contacts; there is no friction and no bounce. One body per object.
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Collider;
namespace detail {
class PhysicsWorld;
}

enum class ForceMode {
    Force = 0,   // applied over the next step: velocity += force / mass * step
    Impulse = 5, // at once: velocity += force / mass
};

class Rigidbody : public Behaviour {
public:
    Rigidbody() = default;

    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    float mass() const { return mass_; }
    // A positive finite mass; ArgumentOutOfRangeException otherwise.
    void SetMass(float mass);

    Vector3 velocity() const { return isKinematic_ ? Vector3::zero() : velocity_; }
    void SetVelocity(const Vector3& velocity);
    // The world pose; setting either moves the transform.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Bodies do not rotate, so the point of application only matters for the linear push.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    ENGINE_DECLARE_FIELDS(Rigidbody)

protected:
    void CheckCanAddTo(const SceneObject& object) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;
    friend class FixedJoint;
    // Takes the transform's pose when something else moved the transform since the body wrote it.
    void SyncFromTransform() const;
    void WritePose();

    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1;

    Vector3 velocity_;
    Vector3 force_;
    mutable Vector3 position_;
    mutable Quaternion rotation_ = Quaternion::identity();
    mutable bool hasPose_ = false;
    mutable std::uint64_t writtenStamp_ = 0;
    // The registration positions of the body's colliders, gathered at the start of each step.
    std::vector<int> stepColliders_;
};

} // namespace Engine
