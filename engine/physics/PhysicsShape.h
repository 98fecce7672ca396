#pragma once
// Engine internals of the physics facet: a collider's shape in world space and the exact geometry on
// it (ray entry, closest point, bounds, distance to a segment). Not for game code.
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
    Vector3 Point(const Vector3& local) const {
        return columns[0] * local.x + columns[1] * local.y + columns[2] * local.z + translation;
    }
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
    Bounds bounds() const;
    // Shortest distance between the segment p0-p1 and the shape (0 when they meet), with the nearest
    // points on the segment and on the shape.
    float SegmentDistance(const Vector3& p0, const Vector3& p1, Vector3& onSegment, Vector3& onShape) const;
    // The shape moved by offset.
    PhysicsShape Moved(const Vector3& offset) const;
};

// The point of segment p0-p1 nearest to point.
Vector3 ClosestOnSegment(const Vector3& p0, const Vector3& p1, const Vector3& point);
// Nearest points of two segments.
void ClosestBetweenSegments(const Vector3& p0, const Vector3& p1, const Vector3& q0, const Vector3& q1,
                            Vector3& onP, Vector3& onQ);

} // namespace Engine::detail
