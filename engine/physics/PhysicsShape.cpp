/*
 * Answers ray, closest point and distance questions for spheres, turned boxes and capsules,
 * switching on the shape's kind. Boxes are solved in their own frame, where they are axis-aligned;
 * capsules are solved through their core segment, and for rays as a cylinder side plus two end
 * spheres. SegmentDistance returns nearest points as well as the distance, relying on ClosestPoint
 * for spheres and boxes. Ray directions must have unit length, since the formulas leave out the
 * division by it.
 */
#include "engine/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::detail {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Entry distance of a ray (origin outside) into a sphere, or infinity.
float RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r) {
    Vector3 m = o - c;
    float b = Vector3::Dot(m, d);
    float cc = Vector3::Dot(m, m) - r * r;
    // Gives up when the origin is inside or on the sphere, or the ray points away from its centre.
    // The rest takes the smaller root of t*t + 2*b*t + cc: from 5 away, aimed at the centre of a
    // sphere of radius 1, b = -5, cc = 24, disc = 1 and t = 4.
    if (cc <= 0 || b > 0) return kInf;
    float disc = b * b - cc;
    if (disc < 0) return kInf;
    return std::max(0.0f, -b - std::sqrt(disc));
}

// Entry distance of a ray (origin outside) into the side of the cylinder around a-b, or infinity.
float RayCylinderSide(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r) {
    Vector3 ba = b - a, oa = o - a;
    float baba = Vector3::Dot(ba, ba);
    if (baba <= 0) return kInf;
    float bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
    float rdoa = Vector3::Dot(d, oa), oaoa = Vector3::Dot(oa, oa);
    // The quadratic is scaled by baba, which saves normalizing the axis. This term is baba times
    // the squared sine of the angle between ray and axis, so it nears 0 as they become parallel.
    float qa = baba - bard * bard;
    if (qa <= 1e-12f * baba) return kInf; // parallel to the axis: only the caps can be entered
    float qb = baba * rdoa - baoa * bard;
    float qc = baba * oaoa - baoa * baoa - r * r * baba;
    float h = qb * qb - qa * qc;
    if (h < 0) return kInf;
    float t = (-qb - std::sqrt(h)) / qa;
    // A negative root means the side is behind, or the origin is already within the endless
    // cylinder and can enter only through an end sphere.
    if (t < 0) return kInf;
    // Position of the hit along the axis, scaled so that 0 is at a and baba is at b; hits beyond
    // either end are left to the spheres.
    float y = baoa + t * bard;
    return y >= 0 && y <= baba ? t : kInf;
}

} // namespace

Vector3 ClosestOnSegment(const Vector3& p0, const Vector3& p1, const Vector3& point) {
    Vector3 s = p1 - p0;
    float ss = Vector3::Dot(s, s);
    // A segment of length 0 would divide by zero below.
    if (ss <= 0) return p0;
    float t = std::clamp(Vector3::Dot(point - p0, s) / ss, 0.0f, 1.0f);
    return p0 + s * t;
}

void ClosestBetweenSegments(const Vector3& p0, const Vector3& p1, const Vector3& q0, const Vector3& q1,
                            Vector3& onP, Vector3& onQ) {
    Vector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f) {
        onP = p0;
        onQ = q0;
        return;
    }
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // Starts from the nearest point of the two endless lines, clamped to P. Nearly
            // parallel lines have no stable solution, so s starts at 0 and t follows from it.
            s = denom > 1e-12f * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves Q it is pinned to that end and s is solved again for it. For P
            // (0,0,0)-(4,0,0) and Q (3,1,0)-(3,2,0), t comes out as -1, becomes 0, and s = 12/16 =
            // 0.75 gives (3,0,0) on P.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    onP = p0 + d1 * s;
    onQ = q0 + d2 * t;
}

bool PhysicsShape::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                           Vector3& normal) const {
    float t = kInf;
    if (!(maxDistance < kInf)) maxDistance = std::numeric_limits<float>::max(); // "no hit" stays infinite
    switch (kind) {
    case ShapeKind::Sphere:
        t = RaySphere(origin, direction, center, radius);
        if (t <= maxDistance) normal = (origin + direction * t - center).normalized();
        break;
    case ShapeKind::Box: {
        Quaternion inverse = Quaternion::Inverse(rotation);
        // Turning the ray into the box's frame keeps lengths, so t needs no conversion back.
        Vector3 o = inverse * (origin - center), d = inverse * direction;
        if (std::abs(o.x) <= halfExtents.x && std::abs(o.y) <= halfExtents.y && std::abs(o.z) <= halfExtents.z)
            return false;
        float tmin = -kInf, tmax = kInf;
        int axis = -1;
        float sign = 0;
        for (int i = 0; i < 3; ++i) {
            float e = halfExtents[i];
            // Parallel to this pair of faces: the ray either misses the box or is not limited by
            // this axis.
            if (std::abs(d[i]) < 1e-12f) {
                if (std::abs(o[i]) > e) return false;
                continue;
            }
            float t1 = (-e - o[i]) / d[i], t2 = (e - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            // The latest entry among the axes is where the ray meets the box, and its face gives
            // the normal. With half extents 1, a ray from (-3,0,0) along +x has t1 = 2 and t2 = 4,
            // so it hits at 2 with local normal -x. On an edge the lower axis wins the tie.
            if (t1 > tmin) {
                tmin = t1;
                axis = i;
                sign = d[i] > 0 ? -1.0f : 1.0f;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        // The axis stays -1 when the direction is zero on all three; a negative tmin puts the box
        // behind the origin.
        if (axis < 0 || tmax < 0 || tmin < 0) return false;
        t = tmin;
        Vector3 local;
        local[axis] = sign;
        normal = rotation * local;
        break;
    }
    case ShapeKind::Capsule: {
        if ((ClosestOnSegment(a, b, origin) - origin).sqrMagnitude() <= radius * radius) return false;
        // The nearest entry is the capsule's own: a part of an end sphere buried in the cylinder
        // is reached only after the ray has entered elsewhere.
        t = std::min({RayCylinderSide(origin, direction, a, b, radius), RaySphere(origin, direction, a, radius),
                      RaySphere(origin, direction, b, radius)});
        if (t <= maxDistance) {
            Vector3 p = origin + direction * t;
            normal = (p - ClosestOnSegment(a, b, p)).normalized();
        }
        break;
    }
    }
    if (!(t <= maxDistance)) return false;
    distance = t;
    return true;
}

Vector3 PhysicsShape::ClosestPoint(const Vector3& point) const {
    switch (kind) {
    case ShapeKind::Sphere: {
        Vector3 m = point - center;
        float len = m.magnitude();
        return len <= radius ? point : center + m * (radius / len);
    }
    case ShapeKind::Box: {
        Vector3 local = Quaternion::Inverse(rotation) * (point - center);
        bool inside = true;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(local[i]) > halfExtents[i]) inside = false;
            local[i] = std::clamp(local[i], -halfExtents[i], halfExtents[i]);
        }
        // An inside point is returned as given, not turned there and back, so rounding cannot give
        // it a distance above 0.
        return inside ? point : center + rotation * local;
    }
    case ShapeKind::Capsule: {
        Vector3 q = ClosestOnSegment(a, b, point);
        Vector3 m = point - q;
        float len = m.magnitude();
        return len <= radius ? point : q + m * (radius / len);
    }
    }
    return point;
}

float PhysicsShape::Distance(const Vector3& point) const {
    switch (kind) {
    case ShapeKind::Sphere: return std::max(0.0f, (point - center).magnitude() - radius);
    case ShapeKind::Capsule: return std::max(0.0f, (point - ClosestOnSegment(a, b, point)).magnitude() - radius);
    case ShapeKind::Box: return (ClosestPoint(point) - point).magnitude();
    }
    return 0;
}

float PhysicsShape::SegmentDistance(const Vector3& p0, const Vector3& p1, Vector3& onSegment, Vector3& onShape) const {
    switch (kind) {
    case ShapeKind::Sphere:
        onSegment = ClosestOnSegment(p0, p1, center);
        onShape = ClosestPoint(onSegment);
        break;
    case ShapeKind::Capsule: {
        Vector3 onAxis;
        ClosestBetweenSegments(p0, p1, a, b, onSegment, onAxis);
        Vector3 m = onSegment - onAxis;
        float len = m.magnitude();
        // Within the radius of the core the segment meets the capsule, so both points coincide and
        // the distance is 0. This also keeps a len of 0 out of the division.
        onShape = len <= radius ? onSegment : onAxis + m * (radius / len);
        break;
    }
    case ShapeKind::Box: {
        // The distance from a point moving along the segment to a convex box is convex in the segment
        // parameter: a golden-section search finds its minimum.
        auto at = [&](float s) {
            Vector3 p = p0 + (p1 - p0) * s;
            return (ClosestPoint(p) - p).sqrMagnitude();
        };
        float lo = 0, hi = 1;
        if ((p1 - p0).sqrMagnitude() > 0) {
            constexpr float kRatio = 0.6180339887f;
            float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
            float f1 = at(x1), f2 = at(x2);
            // Each pass keeps about 0.618 of the interval and reuses one probe, so it needs one
            // new evaluation. About 34 passes reach 1e-7; the limit of 48 ends the loop if
            // rounding stops the shrinking.
            for (int i = 0; i < 48 && hi - lo > 1e-7f; ++i) {
                if (f1 <= f2) {
                    hi = x2;
                    x2 = x1;
                    f2 = f1;
                    x1 = hi - kRatio * (hi - lo);
                    f1 = at(x1);
                } else {
                    lo = x1;
                    x1 = x2;
                    f1 = f2;
                    x2 = lo + kRatio * (hi - lo);
                    f2 = at(x2);
                }
            }
        }
        float s = (lo + hi) * 0.5f;
        // The search only closes in on the ends, so they are tried exactly. Ties go to p0: a
        // segment that starts inside the box reports its start.
        if (at(0) <= at(s)) s = 0;
        if (at(1) < at(s)) s = 1;
        onSegment = p0 + (p1 - p0) * s;
        onShape = ClosestPoint(onSegment);
        break;
    }
    }
    return (onShape - onSegment).magnitude();
}

PhysicsShape PhysicsShape::Moved(const Vector3& offset) const {
    PhysicsShape moved = *this;
    // Centre and ends shift together whatever the kind, which keeps a capsule's centre at the
    // midpoint of its segment.
    moved.center += offset;
    moved.a += offset;
    moved.b += offset;
    return moved;
}

} // namespace Engine::detail
