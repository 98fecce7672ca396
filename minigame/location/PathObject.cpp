/*
 * Builds a Bézier path object from a content record and answers position, rotation and distance
 * queries about it. Distance queries go to the path's sampled form, while PointPosition reads a
 * path point directly and takes it through the object's transform.
 */
#include "minigame/location/PathObject.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Tarsk::Controllers {

namespace Paths = Assets::Tarsk::Content::Model;

Engine::Ref<Engine::BezierPath> PathObject::Create(const PathContentModel& content) {
    auto object = Engine::SceneObject::Create(content.id.value_or("Path"));
    if (content.rootPosition) object->transform()->SetPosition(Paths::Extensions::ToVector3(*content.rootPosition));
    // A record without points still gets a path component, set with an empty list.
    std::vector<Engine::PathPoint> points;
    if (content.points) {
        points.reserve(content.points->size());
        for (const auto& p : *content.points) {
            Engine::PathPoint point;
            // A point without a position keeps PathPoint's default one but still takes its place,
            // so later indices do not shift.
            if (p.position) point.position = Paths::Extensions::ToVector3(*p.position);
            point.stateMask = static_cast<int>(p.stateMask);
            points.push_back(point);
        }
    }
    auto path = object->AddComponent<Engine::BezierPath>();
    path->SetPath(std::move(points), content.isClosed, static_cast<Engine::BezierControlMode>(content.controlMode),
                  content.globalNormalsAngle);
    return path;
}

Engine::Vector3 PathObject::PointAtDistance(const Engine::BezierPath& path, float distance) {
    return path.sampledPath().PointAtDistance(distance);
}

Engine::Quaternion PathObject::RotationAtDistance(const Engine::BezierPath& path, float distance) {
    return path.sampledPath().RotationAtDistance(distance);
}

void PathObject::PlacementAtDistance(const Engine::BezierPath& path, float distance, Engine::Vector3& point,
                                     Engine::Quaternion& rotation) {
    path.sampledPath().PlacementAtDistance(distance, point, rotation);
}

float PathObject::ClosestDistance(const Engine::BezierPath& path, const Engine::Vector3& worldPoint) {
    // The world point is brought into the path's local space first, undoing the transform in
    // PointPosition. With the object at (10, 0, 0), unrotated and unscaled, local point (2, 0, 0)
    // is (12, 0, 0) in the world and is looked up as (2, 0, 0) again.
    return path.sampledPath().ClosestDistance(path.transform()->InverseTransformPoint(worldPoint));
}

Engine::Vector3 PathObject::PointPosition(const Engine::BezierPath& path, int index) {
    return path.transform()->TransformPoint(path.GetPoint(index));
}

} // namespace Tarsk::Controllers
