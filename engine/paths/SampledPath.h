#pragma once
// A Bézier path sampled into vertices in the path object's local space: cumulative lengths (the last
// entry is the whole length), tangents and normals. Distances are in local units; point, direction and
// rotation lookups answer in world space through the path object's transform. Every lookup is a binary
// search (closest distance: a search of a bounding-box tree over the segments) and allocates nothing.
// The samples themselves are immutable once built and shared by every path sampled from the same points.
#include <memory>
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

    float length() const { return data().cumulativeLengths.empty() ? 0 : data().cumulativeLengths.back(); }
    int NumPoints() const { return static_cast<int>(data().vertices.size()); }
    const std::vector<float>& cumulativeLengths() const { return data().cumulativeLengths; }
    // Vertex i in world space; ArgumentOutOfRangeException outside 0..NumPoints-1.
    Vector3 GetPoint(int index) const;

    Vector3 PointAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    Vector3 DirectionAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    // LookRotation(tangent, normal) at the distance.
    Quaternion RotationAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    // PointAtDistance and RotationAtDistance together, the distance located once (what a follower
    // asks every frame); the same answers as the two look-ups.
    void PlacementAtDistance(float distance, Vector3& point, Quaternion& rotation, PathEnd end = PathEnd::Loop) const;
    // The distance along the path of the point nearest to localPoint (in the path object's space).
    float ClosestDistance(const Vector3& localPoint) const;

    // The sampled data, built once by BezierPath and then only read.
    struct Node {
        Bounds box;
        int first = 0; // segments [first, last)
        int last = 0;
        int left = -1;
        int right = -1;
    };
    struct Samples {
        std::vector<Vector3> vertices;
        std::vector<Vector3> tangents;
        std::vector<Vector3> normals;
        std::vector<float> cumulativeLengths;
        std::vector<Node> nodes;

        void Add(const Vector3& vertex, const Vector3& tangent, const Vector3& normal);
        void BuildTree();
        int BuildNode(int first, int last);
    };

private:
    friend class BezierPath;
    const Samples& data() const;
    // The segment and the fraction along it at a distance (already mapped into [0, length]).
    void Locate(float distance, int& segment, float& t) const;
    float Map(float distance, PathEnd end) const;
    void Nearest(int node, const Vector3& point, float& bestSq, float& bestDistance) const;

    Ref<Transform> transform_;
    std::shared_ptr<const Samples> samples_;
};

} // namespace Engine
