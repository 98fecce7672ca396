#pragma once
// A cubic Bézier path on its own object: anchors at indices 0, 3, 6, ... with two control points
// between neighbours. An open path has 3k + 1 points (k >= 1), a closed one 3k (k >= 2). Points are in
// the object's local space. The control points are used as given in every control mode (the modes
// govern editing, which this build does not do). SetPath samples the curve once; a copy made by
// Instantiate samples on first use.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/paths/SampledPath.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class BezierControlMode { Aligned = 0, Mirrored = 1, Free = 2, Automatic = 3 };

struct PathPoint {
    Vector3 position;
    int stateMask = 0;
    ENGINE_DECLARE_FIELDS(PathPoint)
};

class BezierPath : public Component {
public:
    BezierPath() = default;

    // ArgumentException for a point count the kind of path cannot have or a non-finite point.
    void SetPath(std::vector<PathPoint> points, bool isClosed, BezierControlMode controlMode, float globalNormalsAngle);

    const std::vector<PathPoint>& points() const { return points_; }
    bool isClosed() const { return isClosed_; }
    BezierControlMode controlMode() const { return controlMode_; }
    float globalNormalsAngle() const { return globalNormalsAngle_; }

    int NumPoints() const { return static_cast<int>(points_.size()); }
    // The position of point i (local); ArgumentOutOfRangeException outside 0..NumPoints-1.
    Vector3 GetPoint(int index) const;
    int NumSegments() const;
    int NumAnchors() const;
    static bool IsAnchor(int index) { return index % 3 == 0; }

    const SampledPath& sampledPath() const;

    ENGINE_DECLARE_FIELDS(BezierPath)

private:
    void Sample() const;

    std::vector<PathPoint> points_;
    bool isClosed_ = false;
    BezierControlMode controlMode_ = BezierControlMode::Aligned;
    float globalNormalsAngle_ = 0;
    mutable SampledPath sampled_;
    mutable bool sampledValid_ = false;
};

} // namespace Engine
