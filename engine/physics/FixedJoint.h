#pragma once
// Keeps its object's rigid body at the pose relative to `connectedBody` it had when the connection was
// made: after each fixed step the body is put back there with velocity 0. A destroyed connected body
// frees it. Needs a Rigidbody on its own object.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Rigidbody;
namespace detail {
class PhysicsWorld;
}

class FixedJoint : public Behaviour {
public:
    FixedJoint() = default;

    Ref<Rigidbody> connectedBody() const { return connectedBody_; }
    // ArgumentException for the joint's own body.
    void SetConnectedBody(const Ref<Rigidbody>& body);

    ENGINE_DECLARE_FIELDS(FixedJoint)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;
    void Apply();
    bool CaptureRelativePose();

    Ref<Rigidbody> connectedBody_;
    bool captured_ = false;
    Vector3 relativePosition_;
    Quaternion relativeRotation_ = Quaternion::identity();
};

} // namespace Engine
