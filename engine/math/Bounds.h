#pragma once
// Axis-aligned box by centre and extents (half the size). Points on the faces count as inside.
#include "engine/math/Vector3.h"

namespace Engine {

class Bounds {
public:
    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

    constexpr Vector3 center() const { return center_; }
    constexpr Vector3 extents() const { return extents_; }
    constexpr Vector3 size() const { return extents_ * 2.0f; }
    constexpr Vector3 min() const { return center_ - extents_; }
    constexpr Vector3 max() const { return center_ + extents_; }
    void SetCenter(const Vector3& value) { center_ = value; }
    void SetExtents(const Vector3& value) { extents_ = value; }
    void SetSize(const Vector3& value) { extents_ = value * 0.5f; }
    // Setting one corner keeps the opposite corner where it is.
    void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    void SetMax(const Vector3& value) { SetMinMax(min(), value); }
    void SetMinMax(const Vector3& min, const Vector3& max);

    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& bounds);
    // Grows the size by amount on every axis (the extents by half of it).
    void Expand(float amount);
    void Expand(const Vector3& amount);

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The point itself when inside, else the nearest point on the box.
    Vector3 ClosestPoint(const Vector3& point) const;

private:
    Vector3 center_;
    Vector3 extents_;
};

} // namespace Engine
