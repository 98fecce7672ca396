#pragma once
// A half-line from an origin along a direction (kept normalised).
#include "engine/math/Vector3.h"

namespace Engine {

class Ray {
public:
    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction);

    Vector3 origin() const { return origin_; }
    Vector3 direction() const { return direction_; }
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_{0, 0, 1};
};

} // namespace Engine
