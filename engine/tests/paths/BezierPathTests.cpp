/*
 * Checks the sampled form of Bezier paths: its length, its look-ups by distance, its rotations and
 * the sharing of samplings between equal paths. MakePath turns a list of positions into a path
 * component, and the tests then query the SampledPath that component hands out. Accuracy is judged
 * against Reference, a brute-force sampling that shares no code with the path; the other tests
 * compare paths with each other or with exact expected points. Points come in the order anchor,
 * control, control, anchor, so that indices divisible by three are anchors.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/paths/BezierPath.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class BezierPathTest : public Testing::EngineTest {};

struct D3 {
    double x, y, z;
};

// The curve sampled at a million parameter steps in double precision, with the length integrated
// along them: the reference the sampled path is held to.
class Reference {
public:
    explicit Reference(const std::vector<Vector3>& points, bool closed) {
        // An open path of n points has (n - 1) / 3 segments, so 4 points give one. A closed one
        // has n / 3, so 9 points give three, the last running back to the first point.
        std::size_t n = points.size(), segments = closed ? n / 3 : (n - 1) / 3;
        const int steps = 1000000;
        auto at = [&](std::size_t i) {
            // The wrap closes the loop: the last of three segments asks for point 9, which is
            // point 0 again. On an open path the index stays below n and the wrap does nothing.
            const Vector3& p = points[i % n];
            return D3{p.x, p.y, p.z};
        };
        for (int k = 0; k <= steps; ++k) {
            double u = static_cast<double>(k) / steps * static_cast<double>(segments);
            // At the last step u equals the segment count, which would name a segment past the
            // end. The clamp keeps the last segment and lets t reach 1, so the end point itself is
            // sampled.
            std::size_t s = std::min(static_cast<std::size_t>(u), segments - 1);
            double t = u - static_cast<double>(s), v = 1 - t;
            D3 p0 = at(3 * s), p1 = at(3 * s + 1), p2 = at(3 * s + 2), p3 = at(3 * s + 3);
            // The cubic Bernstein weights of the four points; they add up to 1 for any t.
            double a = v * v * v, b = 3 * v * v * t, c = 3 * v * t * t, d = t * t * t;
            D3 p{a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y,
                 a * p0.z + b * p1.z + c * p2.z + d * p3.z};
            // The first sample has no predecessor and so gets length 0. Each later one adds the
            // straight distance from the sample before, and both vectors grow together so that one
            // index serves both.
            if (!samples_.empty()) {
                const D3& q = samples_.back();
                length_ += std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
            }
            samples_.push_back(p);
            lengths_.push_back(length_);
        }
    }
    double length() const { return length_; }
    Vector3 At(double distance) const {
        // The running lengths never decrease, which the binary search needs. It finds the first
        // sample at or beyond the distance, and a distance past the end falls back to the last
        // sample. Nothing is interpolated, because neighbouring samples lie far closer together
        // than the tolerance of 1e-3 used with them.
        auto it = std::lower_bound(lengths_.begin(), lengths_.end(), distance);
        std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(it - lengths_.begin()), samples_.size() - 1);
        const D3& p = samples_[i];
        return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
    }

private:
    std::vector<D3> samples_;
    std::vector<double> lengths_;
    double length_ = 0;
};

// One segment lying wholly in the plane z = 0, from (0, 0, 0) to (4, 0, 0). The rotation test
// relies on that plane, and the path end test on those two ends.
const std::vector<Vector3> kOpen = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
// Three segments with anchors at points 0, 3 and 6. It leaves any single plane and has no closing
// point of its own.
const std::vector<Vector3> kLoop = {{0, 0, 0},  {1, 0.5f, -1}, {3, 1, -0.5f}, {4, 1, 1},       {5, 1.5f, 3},
                                    {3, 2, 4}, {1, 2, 3},     {-1, 2, 2},    {-1, 0.5f, 1}};

Ref<BezierPath> MakePath(const std::vector<Vector3>& positions, bool closed, float normalsAngle = 0) {
    std::vector<PathPoint> points;
    // The second value is the point's state mask, which plays no part in the shape.
    for (const Vector3& p : positions) points.push_back({p, 0});
    auto path = SceneObject::Create("path")->AddComponent<BezierPath>();
    // Reference works from the same raw positions, so comparing the two only makes sense while the
    // path keeps its control points exactly where they were given.
    path->SetPath(points, closed, BezierControlMode::Free, normalsAngle);
    return path;
}

float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

TEST_F(BezierPathTest, SampledPathMatchesTheDenseReference) {
    struct Case {
        const char* name;
        const std::vector<Vector3>* points;
        bool closed;
    };
    for (const Case& c : {Case{"open segment", &kOpen, false}, Case{"closed loop", &kLoop, true}}) {
        Reference reference(*c.points, c.closed);
        auto path = MakePath(*c.points, c.closed);
        const SampledPath& sampled = path->sampledPath();
        float length = sampled.length();
        EXPECT_NEAR(length, reference.length(), 1e-4 * reference.length()) << c.name;
        // The last running length must be the reported length itself, not merely close to it,
        // since look-ups by distance and users of length() have to agree on where the path ends.
        EXPECT_EQ(sampled.cumulativeLengths().back(), length) << c.name;
        EXPECT_EQ(static_cast<int>(sampled.cumulativeLengths().size()), sampled.NumPoints()) << c.name;

        for (int k = 0; k < 20; ++k) {
            // The middles of 20 equal pieces, so no probe falls on either end, where wrapping
            // could answer with the other one.
            float d = (static_cast<float>(k) + 0.5f) / 20 * length;
            EXPECT_LT(Distance(sampled.PointAtDistance(d), reference.At(d)), 1e-3f) << c.name << " at " << d;
            // Without an end mode distances wrap around, even on the open segment: length + d
            // answers as d, and -d as length - d.
            EXPECT_LT(Distance(sampled.PointAtDistance(length + d), sampled.PointAtDistance(d)), 1e-4f) << c.name;
            EXPECT_LT(Distance(sampled.PointAtDistance(-d), sampled.PointAtDistance(length - d)), 1e-4f) << c.name;
        }
        for (int i = 0; i < sampled.NumPoints(); ++i) {
            float expected = sampled.cumulativeLengths()[static_cast<std::size_t>(i)];
            float found = sampled.ClosestDistance(sampled.GetPoint(i));
            // On a loop the last vertex lies on the first, so its closest distance may come back
            // near 0 where the running length says the full length. An answer from the first half
            // is moved up by one round before comparing.
            if (c.closed && i == sampled.NumPoints() - 1) found = found < length / 2 ? found + length : found;
            ASSERT_NEAR(found, expected, 1e-3f) << c.name << " vertex " << i;
        }
    }
}

TEST_F(BezierPathTest, PathEndsLoopReverseAndStop) {
    auto path = MakePath(kOpen, false);
    // The sampling is read by reference, so the path has to stay in a variable for as long as it
    // is used.
    const SampledPath& s = path->sampledPath();
    float length = s.length();
    EXPECT_LT(Distance(s.PointAtDistance(length + 1, PathEnd::Stop), {4, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(s.PointAtDistance(-1, PathEnd::Stop), {0, 0, 0}), 1e-5f);
    // Reverse folds the overshoot back: 1 past the end reads as 1 before the end, and 1 before the
    // start as 1 after it.
    EXPECT_LT(Distance(s.PointAtDistance(length + 1, PathEnd::Reverse), s.PointAtDistance(length - 1)), 1e-4f);
    EXPECT_LT(Distance(s.PointAtDistance(-1, PathEnd::Reverse), s.PointAtDistance(1)), 1e-4f);
    EXPECT_LT(Distance(s.PointAtDistance(3 * length + 0.5f, PathEnd::Loop), s.PointAtDistance(0.5f)), 1e-4f);
}

TEST_F(BezierPathTest, RotationFollowsTheTangentWithItsNormalTurned) {
    for (float angle : {0.0f, 90.0f}) {
        auto path = MakePath(kOpen, false, angle);
        const SampledPath& s = path->sampledPath();
        for (int k = 0; k < 10; ++k) {
            // The first probe lies at a twentieth of the length. The chord alone is 4 long, so
            // that is at least 0.2 from the start, and the steps of 0.01 to each side below never
            // cross an end.
            float d = (static_cast<float>(k) + 0.5f) / 10 * s.length();
            Quaternion rotation = s.RotationAtDistance(d);
            Vector3 forward = rotation * Vector3::forward(), up = rotation * Vector3::up();
            Vector3 tangent = s.DirectionAtDistance(d);
            // A central difference over the points gives a direction that does not depend on how
            // the path computes its tangents.
            Vector3 numeric = (s.PointAtDistance(d + 1e-2f) - s.PointAtDistance(d - 1e-2f)).normalized();
            EXPECT_GT(Vector3::Dot(tangent, numeric), 0.9999f) << "angle " << angle << " at " << d;
            EXPECT_GT(Vector3::Dot(forward, tangent), 0.9999f) << "angle " << angle << " at " << d;
            EXPECT_NEAR(Vector3::Dot(up, tangent), 0, 1e-4f);
            if (angle == 0) {
                EXPECT_NEAR(up.z, 0, 1e-4f); // world up made perpendicular, in the curve's plane
                EXPECT_GT(up.y, 0);
            } else {
                EXPECT_NEAR(std::abs(up.z), 1, 1e-4f); // turned a quarter out of the plane
            }
        }
    }
}

TEST_F(BezierPathTest, AMovedAndRotatedPathObjectAnswersThroughItsTransform) {
    auto still = MakePath(kLoop, true, 30);
    auto moved = MakePath(kLoop, true, 30);
    auto t = moved->transform();
    t->SetPosition({10, -2, 5});
    t->SetRotation(Quaternion::Euler(10, 90, 0));
    const SampledPath& a = still->sampledPath();
    const SampledPath& b = moved->sampledPath();
    // Moving and turning change no lengths, so the two agree exactly. A scale on the object would
    // not allow this.
    EXPECT_EQ(a.length(), b.length());
    // The three chords between the loop's anchors add up to more than 11, so even distance 9 falls
    // within the first round.
    for (float d : {0.5f, 3.0f, 9.0f}) {
        EXPECT_LT(Distance(b.PointAtDistance(d), t->TransformPoint(a.PointAtDistance(d))), 1e-4f);
        EXPECT_GT(Vector3::Dot(b.DirectionAtDistance(d), t->TransformDirection(a.DirectionAtDistance(d))), 0.99999f);
        // The object's rotation stands on the left, so the path's own rotation is applied first
        // and the object's after it.
        EXPECT_LT(Quaternion::Angle(b.RotationAtDistance(d), t->rotation() * a.RotationAtDistance(d)), 0.05f);
    }
    // Closest distances take points in the path object's own space.
    EXPECT_NEAR(b.ClosestDistance(moved->GetPoint(3)), a.ClosestDistance(still->GetPoint(3)), 1e-5f);
}

TEST_F(BezierPathTest, PlacementAtDistanceAnswersAsThePointAndRotationLookUps) {
    auto open = MakePath(kOpen, false, 20);
    auto moved = MakePath(kLoop, true, 30);
    moved->transform()->SetPosition({10, -2, 5});
    moved->transform()->SetRotation(Quaternion::Euler(10, 90, 0));
    for (const BezierPath* path : {open.get(), moved.get()}) {
        const SampledPath& s = path->sampledPath();
        for (PathEnd end : {PathEnd::Loop, PathEnd::Reverse, PathEnd::Stop}) {
            // The sweep runs from 2 before the start to 2 beyond twice the length, so each end
            // mode has to deal with distances on both sides of the path and past a second round.
            for (float d = -2; d < 2 * s.length() + 2; d += 0.29f) {
                Vector3 point;
                Quaternion rotation;
                s.PlacementAtDistance(d, point, rotation, end);
                const Vector3 p = s.PointAtDistance(d, end);
                const Quaternion q = s.RotationAtDistance(d, end);
                // Components are compared with no tolerance, so the combined look-up has to give
                // the very floats of the two single ones. A change to one of them must be made in
                // the other too.
                ASSERT_TRUE(point.x == p.x && point.y == p.y && point.z == p.z) << d;
                ASSERT_TRUE(rotation.x == q.x && rotation.y == q.y && rotation.z == q.z && rotation.w == q.w) << d;
            }
        }
    }
}

// What a path answers, bit for bit, over a sweep of distances and query points.
std::vector<float> Answers(const BezierPath& path) {
    const SampledPath& s = path.sampledPath();
    std::vector<float> out{s.length(), static_cast<float>(s.NumPoints())};
    // Starting 1 before the path and ending 1 after it brings in the end modes: the point look-up
    // wraps, the direction reverses and the rotation stops.
    for (float d = -1; d < s.length() + 1; d += 0.37f) {
        Vector3 p = s.PointAtDistance(d), dir = s.DirectionAtDistance(d, PathEnd::Reverse);
        Quaternion q = s.RotationAtDistance(d, PathEnd::Stop);
        out.insert(out.end(), {p.x, p.y, p.z, dir.x, dir.y, dir.z, q.x, q.y, q.z, q.w});
        // The query point is set off from the path, so the search has to find a nearest place
        // instead of landing on the curve.
        out.push_back(s.ClosestDistance(p + Vector3(0.3f, -0.2f, 0.1f)));
    }
    return out;
}

TEST_F(BezierPathTest, PathsFromTheSamePointsShareOneSamplingThatAnswersAsAFreshOne) {
    // Sampled first here (the loop is made unique by its normals angle), so this sampling is fresh.
    const std::vector<float> fresh = Answers(*MakePath(kLoop, true, 17));
    auto shared = MakePath(kLoop, true, 17);
    EXPECT_EQ(Answers(*shared), fresh);
    // Equal addresses show that both paths read one sampling rather than two equal ones. The
    // shared path keeps its sampling alive through the comparison.
    EXPECT_EQ(&shared->sampledPath().cumulativeLengths(), &MakePath(kLoop, true, 17)->sampledPath().cumulativeLengths());
    // Enough other paths to push it out of the shared samplings: sampled again, it answers the same.
    for (int i = 0; i < 40; ++i) MakePath(kOpen, false, static_cast<float>(100 + i));
    // The 40 paths between had angles 100 to 139, each different and so each with its own
    // sampling. Equality is exact, so the sampling must not depend on what was sampled before it.
    EXPECT_EQ(Answers(*MakePath(kLoop, true, 17)), fresh);

    // Whatever the sampling reads, changed by the least step, gives a sampling of its own.
    const std::vector<float>* const sharedLengths = &shared->sampledPath().cumulativeLengths();
    std::vector<Vector3> nudgedAnchor = kLoop, nudgedControl = kLoop;
    // Moves x from 0 to the smallest float above it; point 4 below is a control point, nudged just
    // above 1.5. Any tolerance or rounding when samplings are matched would treat these as the
    // same path.
    nudgedAnchor[0].x = std::nextafter(nudgedAnchor[0].x, 1.0f);
    nudgedControl[4].y = std::nextafter(nudgedControl[4].y, 2.0f);
    // The three paths differ from the shared one in an anchor, a control point and the normals
    // angle, and each difference alone has to be enough.
    for (const auto& other : {MakePath(nudgedAnchor, true, 17), MakePath(nudgedControl, true, 17),
                              MakePath(kLoop, true, std::nextafter(17.0f, 18.0f))})
        EXPECT_NE(&other->sampledPath().cumulativeLengths(), sharedLengths);
    EXPECT_EQ(MakePath(nudgedAnchor, true, 17)->sampledPath().GetPoint(0).x, nudgedAnchor[0].x);
}

TEST_F(BezierPathTest, PointCountsAnchorsAndCopies) {
    std::vector<PathPoint> five(5), four(4);
    auto path = SceneObject::Create("path")->AddComponent<BezierPath>();
    // An open path needs three points per segment plus one, so 5 is refused; a closed one needs a
    // multiple of three, so 4 is refused.
    EXPECT_THROW(path->SetPath(five, false, BezierControlMode::Aligned, 0), ArgumentException);
    EXPECT_THROW(path->SetPath(four, true, BezierControlMode::Aligned, 0), ArgumentException);
    // The count of 4 is right for an open path here; the NaN coordinate alone makes it fail.
    EXPECT_THROW(path->SetPath({{{0, 0, 0}}, {{1, 0, 0}}, {{std::nanf(""), 0, 0}}, {{3, 0, 0}}}, false,
                               BezierControlMode::Aligned, 0),
                 ArgumentException);
    // A refused SetPath leaves the path as it was, here still without points.
    EXPECT_EQ(path->NumPoints(), 0);

    std::vector<PathPoint> seven;
    // Seven points make (7 - 1) / 3 = 2 segments with 3 anchors. Each state mask equals its index,
    // so a mask that ended up on another point would show.
    for (int i = 0; i < 7; ++i) seven.push_back({{static_cast<float>(i), 0, static_cast<float>(i % 2)}, i});
    path->SetPath(seven, false, BezierControlMode::Automatic, 0);
    EXPECT_EQ(path->NumPoints(), 7);
    EXPECT_EQ(path->NumSegments(), 2);
    EXPECT_EQ(path->NumAnchors(), 3);
    std::vector<int> anchors;
    for (int i = 0; i < path->NumPoints(); ++i)
        if (BezierPath::IsAnchor(i)) anchors.push_back(i);
    EXPECT_EQ(anchors, (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(path->points()[5].stateMask, 5);
    EXPECT_THROW(path->GetPoint(7), ArgumentOutOfRangeException);

    // The copy has to carry the points over and be able to sample them itself.
    auto copy = Object::Instantiate(path->sceneObject())->GetComponent<BezierPath>();
    EXPECT_EQ(copy->NumPoints(), 7);
    EXPECT_FLOAT_EQ(copy->sampledPath().length(), path->sampledPath().length());
}

} // namespace
