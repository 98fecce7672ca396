#include "engine/paths/SampledPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Exceptions.h"

namespace Engine {

namespace {
constexpr int kLeafSegments = 8;

float BoxDistanceSq(const Bounds& box, const Vector3& point) {
    Vector3 d = box.ClosestPoint(point) - point;
    return d.sqrMagnitude();
}
} // namespace

void SampledPath::Clear() {
    vertices_.clear();
    tangents_.clear();
    normals_.clear();
    cumulativeLengths_.clear();
    nodes_.clear();
}

void SampledPath::Add(const Vector3& vertex, const Vector3& tangent, const Vector3& normal) {
    float length = vertices_.empty() ? 0 : cumulativeLengths_.back() + (vertex - vertices_.back()).magnitude();
    vertices_.push_back(vertex);
    tangents_.push_back(tangent);
    normals_.push_back(normal);
    cumulativeLengths_.push_back(length);
}

void SampledPath::BuildTree() {
    nodes_.clear();
    int segments = static_cast<int>(vertices_.size()) - 1;
    if (segments > 0) BuildNode(0, segments);
}

int SampledPath::BuildNode(int first, int last) {
    int index = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    Bounds box(vertices_[static_cast<std::size_t>(first)], Vector3::zero());
    for (int i = first + 1; i <= last; ++i) box.Encapsulate(vertices_[static_cast<std::size_t>(i)]);
    int left = -1, right = -1;
    if (last - first > kLeafSegments) {
        int middle = (first + last) / 2;
        left = BuildNode(first, middle);
        right = BuildNode(middle, last);
    }
    nodes_[static_cast<std::size_t>(index)] = {box, first, last, left, right};
    return index;
}

Vector3 SampledPath::GetPoint(int index) const {
    if (index < 0 || index >= NumPoints()) throw ArgumentOutOfRangeException("index");
    const Vector3& p = vertices_[static_cast<std::size_t>(index)];
    return transform_ ? transform_->TransformPoint(p) : p;
}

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
    segment = 0;
    t = 0;
    if (vertices_.size() < 2) return;
    auto it = std::upper_bound(cumulativeLengths_.begin(), cumulativeLengths_.end(), distance);
    int i = static_cast<int>(it - cumulativeLengths_.begin()) - 1;
    i = std::clamp(i, 0, static_cast<int>(vertices_.size()) - 2);
    float a = cumulativeLengths_[static_cast<std::size_t>(i)], b = cumulativeLengths_[static_cast<std::size_t>(i) + 1];
    segment = i;
    t = b > a ? std::clamp((distance - a) / (b - a), 0.0f, 1.0f) : 0.0f;
}

Vector3 SampledPath::PointAtDistance(float distance, PathEnd end) const {
    if (vertices_.empty()) return transform_ ? transform_->position() : Vector3::zero();
    int i;
    float t;
    Locate(Map(distance, end), i, t);
    std::size_t s = static_cast<std::size_t>(i);
    Vector3 p = vertices_.size() < 2 ? vertices_[0] : Vector3::LerpUnclamped(vertices_[s], vertices_[s + 1], t);
    return transform_ ? transform_->TransformPoint(p) : p;
}

Vector3 SampledPath::DirectionAtDistance(float distance, PathEnd end) const {
    if (vertices_.empty()) return Vector3::forward();
    int i;
    float t;
    Locate(Map(distance, end), i, t);
    std::size_t s = static_cast<std::size_t>(i);
    Vector3 d = vertices_.size() < 2 ? tangents_[0] : Vector3::LerpUnclamped(tangents_[s], tangents_[s + 1], t).normalized();
    return transform_ ? transform_->TransformDirection(d) : d;
}

Quaternion SampledPath::RotationAtDistance(float distance, PathEnd end) const {
    if (vertices_.empty()) return transform_ ? transform_->rotation() : Quaternion::identity();
    int i;
    float t;
    Locate(Map(distance, end), i, t);
    std::size_t s = static_cast<std::size_t>(i);
    Vector3 tangent = tangents_[s], normal = normals_[s];
    if (vertices_.size() >= 2) {
        tangent = Vector3::LerpUnclamped(tangents_[s], tangents_[s + 1], t);
        normal = Vector3::LerpUnclamped(normals_[s], normals_[s + 1], t);
    }
    Quaternion local = Quaternion::LookRotation(tangent, normal);
    return transform_ ? transform_->rotation() * local : local;
}

void SampledPath::Nearest(int node, const Vector3& point, float& bestSq, float& bestDistance) const {
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    if (BoxDistanceSq(n.box, point) > bestSq) return;
    if (n.left < 0) {
        for (int i = n.first; i < n.last; ++i) {
            std::size_t s = static_cast<std::size_t>(i);
            Vector3 a = vertices_[s], ab = vertices_[s + 1] - a;
            float ll = ab.sqrMagnitude();
            float t = ll > 0 ? std::clamp(Vector3::Dot(point - a, ab) / ll, 0.0f, 1.0f) : 0.0f;
            float dsq = (a + ab * t - point).sqrMagnitude();
            if (dsq < bestSq) {
                bestSq = dsq;
                bestDistance = cumulativeLengths_[s] + t * (cumulativeLengths_[s + 1] - cumulativeLengths_[s]);
            }
        }
        return;
    }
    // Nearer child first, so the farther one is usually pruned.
    const Node& l = nodes_[static_cast<std::size_t>(n.left)];
    const Node& r = nodes_[static_cast<std::size_t>(n.right)];
    bool leftFirst = BoxDistanceSq(l.box, point) <= BoxDistanceSq(r.box, point);
    Nearest(leftFirst ? n.left : n.right, point, bestSq, bestDistance);
    Nearest(leftFirst ? n.right : n.left, point, bestSq, bestDistance);
}

float SampledPath::ClosestDistance(const Vector3& localPoint) const {
    if (nodes_.empty()) return 0;
    float bestSq = std::numeric_limits<float>::infinity(), best = 0;
    Nearest(0, localPoint, bestSq, best);
    return best;
}

} // namespace Engine
