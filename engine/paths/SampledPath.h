#pragma once
// A Bézier path sampled into vertices in the path object's local space: cumulative lengths (the last
// entry is the whole length), tangents and normals. Distances are in local units; point, direction and
// rotation lookups answer in world space through the path object's transform. Every lookup is a binary
// search (closest distance: a search of a bounding-box tree over the segments) and allocates nothing.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Engine {

// What a distance beyond the ends means: wrap round, go back and forth, or stop at the end.
enum class PathEnd { Loop, Reverse, Stop };

class SampledPath {
public:
    SampledPath() = default;

    float length() const { return cumulativeLengths_.empty() ? 0 : cumulativeLengths_.back(); }
    int NumPoints() const { return static_cast<int>(vertices_.size()); }
    const std::vector<float>& cumulativeLengths() const { return cumulativeLengths_; }
    // Vertex i in world space; ArgumentOutOfRangeException outside 0..NumPoints-1.
    Vector3 GetPoint(int index) const;

    Vector3 PointAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    Vector3 DirectionAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    // LookRotation(tangent, normal) at the distance.
    Quaternion RotationAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    // The distance along the path of the point nearest to localPoint (in the path object's space).
    float ClosestDistance(const Vector3& localPoint) const;

private:
    friend class BezierPath;
    struct Node {
        Bounds box;
        int first = 0; // segments [first, last)
        int last = 0;
        int left = -1;
        int right = -1;
    };
    void Clear();
    void Add(const Vector3& vertex, const Vector3& tangent, const Vector3& normal);
    void BuildTree();
    int BuildNode(int first, int last);
    // The segment and the fraction along it at a distance (already mapped into [0, length]).
    void Locate(float distance, int& segment, float& t) const;
    float Map(float distance, PathEnd end) const;
    void Nearest(int node, const Vector3& point, float& bestSq, float& bestDistance) const;

    Ref<Transform> transform_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> tangents_;
    std::vector<Vector3> normals_;
    std::vector<float> cumulativeLengths_;
    std::vector<Node> nodes_;
};

} // namespace Engine
