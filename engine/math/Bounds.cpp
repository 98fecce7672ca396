/*
 * Works on the box through its two corners, which are computed from centre and extents on each
 * call; SetMinMax turns corners back into the stored form.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Mathf.h"

namespace Engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // For min 2 and max 6 on an axis, the extent is 2 and the centre 4.
    extents_ = (max - min) * 0.5f;
    center_ = min + extents_;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& bounds) {
    // Taking in two opposite corners takes in the whole box.
    Encapsulate(bounds.min());
    Encapsulate(bounds.max());
}

void Bounds::Expand(float amount) { Expand(Vector3(amount, amount, amount)); }

// Expand(2) moves each face out by 1; a negative amount shrinks the box.
void Bounds::Expand(const Vector3& amount) { extents_ += amount * 0.5f; }

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = other.min();
    const Vector3 otherHi = other.max();
    // Boxes meet only if their ranges overlap on all three axes; touching faces count.
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
            Mathf::Clamp(point.z, lo.z, hi.z)};
}

} // namespace Engine
