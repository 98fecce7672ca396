#pragma once
// Engine internals of the physics facet: a collider's shape in world space and the exact geometry on
// it (ray entry, closest point, bounds, distance to a segment). Not for game code.
#include <cmath>
#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::detail {

enum class ShapeKind { Sphere, Box, Capsule };

// A transform's world values read once for building a shape: its affine matrix (columns), rotation
// and lossy scale.
struct WorldFrame {
    Vector3 columns[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 translation;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();
    // The local vector turned and scaled into the world, without the translation.
    Vector3 Linear(const Vector3& local) const { return columns[0] * local.x + columns[1] * local.y + columns[2] * local.z; }
    Vector3 Point(const Vector3& local) const { return Linear(local) + translation; }
};

struct PhysicsShape {
    ShapeKind kind = ShapeKind::Sphere;
    // Sphere and box: the centre. Capsule: the midpoint of its segment.
    Vector3 center;
    // Box only.
    Quaternion rotation = Quaternion::identity();
    Vector3 halfExtents;
    // Capsule only: the ends of its core segment.
    Vector3 a, b;
    // Sphere and capsule.
    float radius = 0;

    // Where a ray from origin along the unit direction enters the shape within maxDistance. A ray that
    // starts inside or on the shape does not hit it. The normal is the outward surface normal.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                 Vector3& normal) const;
    // The point itself when inside or on the shape, else the nearest surface point.
    Vector3 ClosestPoint(const Vector3& point) const;
    // Distance from the point to the shape, 0 inside or on it.
    float Distance(const Vector3& point) const;
    Bounds bounds() const {
        switch (kind) {
        case ShapeKind::Sphere: return SphereBounds(center, radius);
        case ShapeKind::Box: {
            Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
            Vector3 extents;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) extents[i] += std::abs(axes[j][i]) * halfExtents[j];
            return Bounds(center, extents * 2.0f);
        }
        case ShapeKind::Capsule: return CapsuleBounds(a, b, radius);
        }
        return {};
    }
    static Bounds SphereBounds(const Vector3& center, float radius) {
        return Bounds(center, Vector3::one() * (2 * radius));
    }
    static Bounds CapsuleBounds(const Vector3& a, const Vector3& b, float radius) {
        // As Bounds::SetMinMax makes it.
        Vector3 r = Vector3::one() * radius;
        Vector3 lo = Vector3::Min(a, b) - r, size = (Vector3::Max(a, b) + r) - lo;
        return Bounds(lo + size * 0.5f, size);
    }
    // Shortest distance between the segment p0-p1 and the shape (0 when they meet), with the nearest
    // points on the segment and on the shape.
    float SegmentDistance(const Vector3& p0, const Vector3& p1, Vector3& onSegment, Vector3& onShape) const;
    // The shape moved by offset.
    PhysicsShape Moved(const Vector3& offset) const;
};

// What of a built shape depends on its frame's translation: the centre is `linearCenter` plus the
// translation and a capsule's ends lie `half` either side of it. A frame that only moved is placed again
// from these without building the shape anew.
struct ShapePlacement {
    Vector3 linearCenter;
    Vector3 half;
};
inline void Place(PhysicsShape& shape, const ShapePlacement& placement, const Vector3& translation) {
    shape.center = placement.linearCenter + translation;
    if (shape.kind == ShapeKind::Capsule) {
        shape.a = shape.center - placement.half;
        shape.b = shape.center + placement.half;
    }
}
// The same with the shape's box, made from the values as they are computed rather than read back from
// the shape just written (a vector written in parts and read whole waits for the writes).
inline void Place(PhysicsShape& shape, Bounds& box, const ShapePlacement& placement, const Vector3& translation) {
    const Vector3 center = placement.linearCenter + translation;
    shape.center = center;
    switch (shape.kind) {
    case ShapeKind::Sphere: box = PhysicsShape::SphereBounds(center, shape.radius); return;
    case ShapeKind::Capsule: {
        const Vector3 a = center - placement.half, b = center + placement.half;
        shape.a = a;
        shape.b = b;
        box = PhysicsShape::CapsuleBounds(a, b, shape.radius);
        return;
    }
    case ShapeKind::Box: box = shape.bounds(); return;
    }
}

// A collider's shape read from its transform, and what it was read from: the world count of the
// transform, the collider's settings version and the frame parts that fix its orientation and size.
struct ShapeCache {
    PhysicsShape shape;
    Bounds box;
    ShapePlacement placement;
    Vector3 parentColumns[3];
    Quaternion parentRotation;
    Quaternion localRotation;
    Vector3 localScale;
    // The transform's own count at the read and its position turned into the parent's frame, so a
    // move of the parent alone places the shape without reading the transform's values.
    std::uint64_t localStamp = 0;
    Vector3 parentOffset;
    std::uint64_t stamp = 0;
    std::uint64_t version = 0; // 0: never read
};

// The point of segment p0-p1 nearest to point.
Vector3 ClosestOnSegment(const Vector3& p0, const Vector3& p1, const Vector3& point);
// Nearest points of two segments.
void ClosestBetweenSegments(const Vector3& p0, const Vector3& p1, const Vector3& q0, const Vector3& q1,
                            Vector3& onP, Vector3& onQ);

} // namespace Engine::detail
