#pragma once
// A straight-line navigation agent: no mesh, the path to the destination is the straight segment. The
// navigation position is the transform's position minus baseOffset along world up. Agents step in the
// Update phase after the behaviours' Update (frame hook order 50), by the scaled delta.
// SetDestination stores the point and marks the path pending; the path is made at the next step, so
// until then pathPending is true, hasPath false and remainingDistance exactly 0. A step moves
// min(speed * dt, (remaining - stoppingDistance) / 2) with autoBraking, or min(speed * dt, remaining -
// stoppingDistance) without; once less than 0.001 remains beyond the stopping distance the agent stops
// there. remainingDistance is the straight distance after the step. updateRotation turns the transform
// to face the horizontal move direction at once. A disabled agent does not step and loses its path.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class NavigationAgent : public Behaviour {
public:
    NavigationAgent() = default;

    float speed() const { return speed_; }
    // A negative or non-finite speed is taken as 0.
    void SetSpeed(float speed);
    Vector3 destination() const { return destination_; }
    // False with a warning when the agent is not active and enabled.
    bool SetDestination(const Vector3& point);
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    float remainingDistance() const { return remainingDistance_; }
    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return hasPath_; }
    float baseOffset() const { return baseOffset_; }
    void SetBaseOffset(float offset) { baseOffset_ = offset; }
    float height() const { return height_; }
    void SetHeight(float height) { height_ = height; }
    bool autoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool braking) { autoBraking_ = braking; }
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }
    Vector3 velocity() const { return velocity_; }

    ENGINE_DECLARE_FIELDS(NavigationAgent)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct NavigationSteps;
    void Step(float dt);
    void DropPath();

    float speed_ = 3.5f;
    float stoppingDistance_ = 0;
    float baseOffset_ = 0;
    float height_ = 2;
    bool autoBraking_ = true;
    bool updateRotation_ = true;

    Vector3 destination_;
    float remainingDistance_ = 0;
    bool pathPending_ = false;
    bool hasPath_ = false;
    bool arrived_ = false;
    Vector3 velocity_;
};

} // namespace Engine
