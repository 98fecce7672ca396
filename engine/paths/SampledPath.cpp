/*
 * Answers questions about a sampled curve: what lies at a distance along it, and which distance is
 * nearest to a point. Distance lookups run through Map, which brings the value into range, then
 * Locate, which finds the segment and fraction, and finally a blend of the neighbouring samples
 * placed by the transform. Nearest-point queries descend a tree of boxes instead. The samples are
 * filled by Add, vertex by vertex, and BuildTree must follow the last Add because nodes refer to
 * vertices by index.
 */
#include "engine/paths/SampledPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Exceptions.h"

namespace Engine {

namespace {
constexpr int kLeafSegments = 8;

// Zero inside the box. It is a lower bound for every segment in the box, which is what lets
// Nearest skip whole subtrees.
float BoxDistanceSq(const Bounds& box, const Vector3& point) {
    Vector3 d = box.ClosestPoint(point) - point;
    return d.sqrMagnitude();
}
} // namespace

// The shared empty instance spares callers a null test; they check for empty vectors instead.
const SampledPath::Samples& SampledPath::data() const {
    static const Samples empty;
    return samples_ ? *samples_ : empty;
}

void SampledPath::Samples::Add(const Vector3& vertex, const Vector3& tangent, const Vector3& normal) {
    // Must be computed before the push, while back() is still the previous vertex. Lengths start
    // at 0 and never decrease, as the binary search in Locate requires.
    float length = vertices.empty() ? 0 : cumulativeLengths.back() + (vertex - vertices.back()).magnitude();
    vertices.push_back(vertex);
    tangents.push_back(tangent);
    normals.push_back(normal);
    cumulativeLengths.push_back(length);
}

void SampledPath::Samples::BuildTree() {
    nodes.clear();
    int segments = static_cast<int>(vertices.size()) - 1;
    if (segments > 0) BuildNode(0, segments);
}

// Covers segments first to last - 1, hence vertices first to last inclusive; both halves include
// vertex middle, so no segment is lost. 256 segments split down to leaves of 8.
int SampledPath::Samples::BuildNode(int first, int last) {
    int index = static_cast<int>(nodes.size());
    nodes.push_back({});
    Bounds box(vertices[static_cast<std::size_t>(first)], Vector3::zero());
    for (int i = first + 1; i <= last; ++i) box.Encapsulate(vertices[static_cast<std::size_t>(i)]);
    int left = -1, right = -1;
    if (last - first > kLeafSegments) {
        int middle = (first + last) / 2;
        left = BuildNode(first, middle);
        right = BuildNode(middle, last);
    }
    // The slot was reserved before the children, which makes the root node 0. It is filled through
    // its index because the recursive calls may reallocate nodes.
    nodes[static_cast<std::size_t>(index)] = {box, first, last, left, right};
    return index;
}

Vector3 SampledPath::GetPoint(int index) const {
    const Samples& d = data();
    if (index < 0 || index >= NumPoints()) throw ArgumentOutOfRangeException("index");
    const Vector3& p = d.vertices[static_cast<std::size_t>(index)];
    return transform_ ? transform_->TransformPoint(p) : p;
}

// For a length of 10, distance 12 maps to 2 with Loop, 8 with Reverse and 10 with Stop; -3 maps to
// 7, 3 and 0. Exactly 10 maps to 0 with Loop but stays 10 with Reverse. An empty path or a
// non-finite distance gives 0.
float SampledPath::Map(float distance, PathEnd end) const {
    float total = length();
    if (!(total > 0) || !std::isfinite(distance)) return 0;
    switch (end) {
    case PathEnd::Stop: return std::clamp(distance, 0.0f, total);
    case PathEnd::Loop: {
        float d = std::fmod(distance, total);
        return d < 0 ? d + total : d;
    }
    case PathEnd::Reverse: {
        float d = std::fmod(distance, 2 * total);
        if (d < 0) d += 2 * total;
        return d > total ? 2 * total - d : d;
    }
    }
    return 0;
}

void SampledPath::Locate(float distance, int& segment, float& t) const {
    const Samples& d = data();
    segment = 0;
    t = 0;
    if (d.vertices.size() < 2) return;
    // Finds the last vertex not beyond the distance. With lengths 0, 2, 5 and distance 3 that is
    // vertex 1 and t = 1/3; distance 5 would give vertex 2, which the clamp turns into segment 1
    // with t = 1.
    auto it = std::upper_bound(d.cumulativeLengths.begin(), d.cumulativeLengths.end(), distance);
    int i = static_cast<int>(it - d.cumulativeLengths.begin()) - 1;
    i = std::clamp(i, 0, static_cast<int>(d.vertices.size()) - 2);
    float a = d.cumulativeLengths[static_cast<std::size_t>(i)], b = d.cumulativeLengths[static_cast<std::size_t>(i) + 1];
    segment = i;
    t = b > a ? std::clamp((distance - a) / (b - a), 0.0f, 1.0f) : 0.0f;
}

namespace {

// The point and the rotation in the path's own space at a located segment and fraction.
Vector3 LocalPoint(const SampledPath::Samples& d, std::size_t s, float t) {
    // Needs at least one vertex; the lookups below return early when there are none.
    return d.vertices.size() < 2 ? d.vertices[0] : Vector3::LerpUnclamped(d.vertices[s], d.vertices[s + 1], t);
}

Quaternion LocalRotation(const SampledPath::Samples& d, std::size_t s, float t) {
    Vector3 tangent = d.tangents[s], normal = d.normals[s];
    if (d.vertices.size() >= 2) {
        tangent = Vector3::LerpUnclamped(d.tangents[s], d.tangents[s + 1], t);
        normal = Vector3::LerpUnclamped(d.normals[s], d.normals[s + 1], t);
    }
    return Quaternion::LookRotation(tangent, normal);
}

} // namespace

Vector3 SampledPath::PointAtDistance(float distance, PathEnd end) const {
    const Samples& d = data();
    if (d.vertices.empty()) return transform_ ? transform_->position() : Vector3::zero();
    int i;
    float t;
    Locate(Map(distance, end), i, t);
    Vector3 p = LocalPoint(d, static_cast<std::size_t>(i), t);
    return transform_ ? transform_->TransformPoint(p) : p;
}

Vector3 SampledPath::DirectionAtDistance(float distance, PathEnd end) const {
    const Samples& d = data();
    if (d.vertices.empty()) return Vector3::forward();
    int i;
    float t;
    Locate(Map(distance, end), i, t);
    std::size_t s = static_cast<std::size_t>(i);
    // Blending two unit tangents gives a shorter vector, hence the normalisation.
    Vector3 direction = d.vertices.size() < 2 ? d.tangents[0]
                                              : Vector3::LerpUnclamped(d.tangents[s], d.tangents[s + 1], t).normalized();
    return transform_ ? transform_->TransformDirection(direction) : direction;
}

Quaternion SampledPath::RotationAtDistance(float distance, PathEnd end) const {
    const Samples& d = data();
    if (d.vertices.empty()) return transform_ ? transform_->rotation() : Quaternion::identity();
    int i;
    float t;
    Locate(Map(distance, end), i, t);
    Quaternion local = LocalRotation(d, static_cast<std::size_t>(i), t);
    return transform_ ? transform_->rotation() * local : local;
}

// Repeats the steps of PointAtDistance and RotationAtDistance, so a change to either must be made
// here too.
void SampledPath::PlacementAtDistance(float distance, Vector3& point, Quaternion& rotation, PathEnd end) const {
    const Samples& d = data();
    const Transform* placement = transform_.get();
    if (d.vertices.empty()) {
        point = placement ? placement->position() : Vector3::zero();
        rotation = placement ? placement->rotation() : Quaternion::identity();
        return;
    }
    int i;
    float t;
    Locate(Map(distance, end), i, t);
    const auto s = static_cast<std::size_t>(i);
    Vector3 p = LocalPoint(d, s, t);
    Quaternion local = LocalRotation(d, s, t);
    point = placement ? placement->TransformPoint(p) : p;
    rotation = placement ? placement->rotation() * local : local;
}

void SampledPath::Nearest(int node, const Vector3& point, float& bestSq, float& bestDistance) const {
    const Samples& d = data();
    const Node& n = d.nodes[static_cast<std::size_t>(node)];
    // bestSq carries the best result so far through the whole recursion, so a box farther away
    // than that cannot improve it.
    if (BoxDistanceSq(n.box, point) > bestSq) return;
    if (n.left < 0) {
        for (int i = n.first; i < n.last; ++i) {
            std::size_t s = static_cast<std::size_t>(i);
            Vector3 a = d.vertices[s], ab = d.vertices[s + 1] - a;
            float ll = ab.sqrMagnitude();
            // Projects the point onto the segment and clamps to its ends: for a segment from 0 to
            // 4 on x and the point (1, 2, 0), t = 4 / 16 = 0.25. A zero-length segment uses its
            // start.
            float t = ll > 0 ? std::clamp(Vector3::Dot(point - a, ab) / ll, 0.0f, 1.0f) : 0.0f;
            float dsq = (a + ab * t - point).sqrMagnitude();
            if (dsq < bestSq) {
                bestSq = dsq;
                bestDistance = d.cumulativeLengths[s] + t * (d.cumulativeLengths[s + 1] - d.cumulativeLengths[s]);
            }
        }
        return;
    }
    // Nearer child first, so the farther one is usually pruned.
    const Node& l = d.nodes[static_cast<std::size_t>(n.left)];
    const Node& r = d.nodes[static_cast<std::size_t>(n.right)];
    bool leftFirst = BoxDistanceSq(l.box, point) <= BoxDistanceSq(r.box, point);
    Nearest(leftFirst ? n.left : n.right, point, bestSq, bestDistance);
    Nearest(leftFirst ? n.right : n.left, point, bestSq, bestDistance);
}

float SampledPath::ClosestDistance(const Vector3& localPoint) const {
    const Samples& d = data();
    if (d.nodes.empty()) return 0;
    // Starting at infinity keeps the first boxes from being pruned before a segment has been
    // measured.
    float bestSq = std::numeric_limits<float>::infinity(), best = 0;
    Nearest(0, localPoint, bestSq, best);
    return best;
}

} // namespace Engine
