/*
 * Checks and stores Bézier control points and turns them into the vertices, tangents and normals
 * that SampledPath looks up. SetPath validates, stores and samples at once; sampledPath() samples
 * only if that has not happened yet. Sample first asks a process-wide cache for samples of
 * identical input, and builds and keeps new ones on a miss. Samples are in local space, so paths
 * with different transforms can share them.
 */
#include "engine/paths/BezierPath.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/base/Exceptions.h"
#include "engine/math/Quaternion.h"

namespace Engine {

namespace {

// Samples per cubic segment: enough for lengths within 1e-5 relative on the game's gentle curves.
constexpr int kSamplesPerSegment = 256;

Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Becomes zero at an end whose control point lies on its anchor; Sample then uses the chord
// instead.
Vector3 Derivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The samples of the paths sampled last, by what the sampling reads (the points' positions, the closed
// flag, the normals angle, compared bit for bit): the game gives every prey of a hunt a path object of
// its own from a handful of records, and sampling one costs far more than the rest of the prey's setup.
class SampleCache {
public:
    using Samples = SampledPath::Samples;

    // The caller gets shared ownership, so samples stay alive for the paths using them after their
    // entry is overwritten.
    std::shared_ptr<const Samples> Find(const std::vector<PathPoint>& points, bool closed, float angle) {
        std::lock_guard lock(mutex_);
        for (const Entry& entry : entries_)
            if (Same(entry, points, closed, angle)) return entry.samples;
        return nullptr;
    }

    void Keep(const std::vector<PathPoint>& points, bool closed, float angle, std::shared_ptr<const Samples> samples) {
        std::lock_guard lock(mutex_);
        Entry entry{{}, closed, angle, std::move(samples)};
        entry.positions.reserve(points.size());
        for (const PathPoint& p : points) entry.positions.push_back(p.position);
        if (entries_.size() < kEntries) {
            entries_.push_back(std::move(entry));
        } else {
            // Once full, slots are overwritten in the order they were filled, however recently
            // they were used: the 17th entry replaces slot 0, the 18th slot 1.
            entries_[next_] = std::move(entry);
            next_ = (next_ + 1) % kEntries;
        }
    }

private:
    // Enough for every path of a hunt ground; each entry holds about 40 bytes per sampled vertex.
    static constexpr std::size_t kEntries = 16;
    struct Entry {
        std::vector<Vector3> positions;
        bool closed;
        float angle;
        std::shared_ptr<const Samples> samples;
    };
    // stateMask and the control mode are left out because sampling does not read them. Anything
    // new that Sample reads must be compared here, or paths would share wrong samples.
    static bool Same(const Entry& entry, const std::vector<PathPoint>& points, bool closed, float angle) {
        if (entry.closed != closed || entry.positions.size() != points.size()) return false;
        if (std::memcmp(&entry.angle, &angle, sizeof angle) != 0) return false;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (std::memcmp(&entry.positions[i], &points[i].position, sizeof(Vector3)) != 0) return false;
        return true;
    }

    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

SampleCache& Cache() {
    static SampleCache cache;
    return cache;
}

} // namespace

void BezierPath::SetPath(std::vector<PathPoint> points, bool isClosed, BezierControlMode controlMode,
                         float globalNormalsAngle) {
    std::size_t n = points.size();
    // Open paths have 4, 7, 10... points and closed ones 6, 9, 12... All checks come before the
    // first assignment, so a rejected call leaves the old path intact.
    bool valid = isClosed ? n >= 6 && n % 3 == 0 : n >= 4 && n % 3 == 1;
    if (!valid)
        throw ArgumentException(std::string(isClosed ? "A closed" : "An open") + " Bézier path cannot have " +
                                std::to_string(n) + " points");
    for (const PathPoint& p : points)
        if (!Finite(p.position)) throw ArgumentException("A Bézier path point is not finite");
    if (!std::isfinite(globalNormalsAngle)) throw ArgumentException("globalNormalsAngle is not finite");
    points_ = std::move(points);
    isClosed_ = isClosed;
    controlMode_ = controlMode;
    globalNormalsAngle_ = globalNormalsAngle;
    sampledValid_ = false;
    Sample();
}

Vector3 BezierPath::GetPoint(int index) const {
    if (index < 0 || index >= NumPoints()) throw ArgumentOutOfRangeException("index");
    return points_[static_cast<std::size_t>(index)].position;
}

int BezierPath::NumSegments() const {
    int n = NumPoints();
    if (n < 4) return 0;
    return isClosed_ ? n / 3 : (n - 1) / 3;
}

// Seven open points give 2 segments and 3 anchors; six closed points give 2 of each, since the
// last segment ends on the first anchor.
int BezierPath::NumAnchors() const { return NumPoints() < 4 ? 0 : (isClosed_ ? NumPoints() / 3 : NumSegments() + 1); }

const SampledPath& BezierPath::sampledPath() const {
    if (!sampledValid_) Sample();
    return sampled_;
}

void BezierPath::Sample() const {
    sampled_.samples_.reset();
    sampled_.transform_ = owner() ? transform() : Ref<Transform>();
    // Set even when there are no segments, so an empty path is not sampled again on each request.
    sampledValid_ = true;
    int segments = NumSegments();
    if (segments == 0) return;
    if (auto shared = Cache().Find(points_, isClosed_, globalNormalsAngle_)) {
        sampled_.samples_ = std::move(shared);
        return;
    }
    auto samples = std::make_shared<SampledPath::Samples>();
    std::size_t n = points_.size();
    // The wrap closes the loop: with 6 points, segment 1 uses 3, 4, 5 and 6 % 6 = 0. An open path
    // never reaches n.
    auto at = [&](std::size_t i) { return points_[i % n].position; };
    Vector3 normal = Vector3::up();
    bool haveNormal = false;
    auto add = [&](const Vector3& point, Vector3 tangent, const Vector3& chord) {
        if (tangent.sqrMagnitude() < 1e-12f) tangent = chord;
        tangent = tangent.normalized();
        // What is left of world up after removing its part along the tangent is the upright
        // normal, which is then turned about the tangent by the normals angle.
        Vector3 flat = Vector3::up() - tangent * Vector3::Dot(Vector3::up(), tangent);
        // A vertical tangent keeps the previous vertex's normal.
        if (flat.sqrMagnitude() > 1e-8f) {
            normal = Quaternion::AngleAxis(globalNormalsAngle_, tangent) * flat.normalized();
            haveNormal = true;
        } else if (!haveNormal) {
            normal = Quaternion::AngleAxis(globalNormalsAngle_, tangent) * Vector3::forward();
        }
        samples->Add(point, tangent, normal);
    };
    for (int s = 0; s < segments; ++s) {
        std::size_t i = static_cast<std::size_t>(s) * 3;
        Vector3 p0 = at(i), p1 = at(i + 1), p2 = at(i + 2), p3 = at(i + 3);
        Vector3 chord = p3 - p0;
        // Later segments skip k = 0, which would repeat the previous segment's last vertex. Two
        // segments thus give 1 + 2 * 256 = 513 vertices, and a joint keeps the incoming segment's
        // tangent.
        for (int k = s == 0 ? 0 : 1; k <= kSamplesPerSegment; ++k) {
            float t = static_cast<float>(k) / kSamplesPerSegment;
            add(Bezier(p0, p1, p2, p3, t), Derivative(p0, p1, p2, p3, t), chord);
        }
    }
    // The tree needs all vertices and must exist before the samples are shared as const. Keep has
    // to come before the move below, which empties this pointer.
    samples->BuildTree();
    Cache().Keep(points_, isClosed_, globalNormalsAngle_, samples);
    sampled_.samples_ = std::move(samples);
}

} // namespace Engine

// The stored fields of BezierPath's types.
ENGINE_DEFINE_FIELDS(::Engine::PathPoint, position, stateMask)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::BezierPath, Component, points_, isClosed_, controlMode_, globalNormalsAngle_)
