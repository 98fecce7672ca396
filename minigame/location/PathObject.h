#pragma once
// The scene path object a prey follows, made from a path record: a Bézier path on its own object
// standing at the record's root position. The look-ups here answer in world space.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/paths/BezierPath.h"
#include "engine/scene/Ref.h"
#include "game/content/PathContentModel.h"

namespace Tarsk::Controllers {

struct PathObject {
    using PathContentModel = Assets::Tarsk::Content::Model::PathContentModel;

    // A new object named after the record's id, its path set from the record's points (anchors and
    // control points in order), closed flag, control mode and normals angle.
    static Engine::Ref<Engine::BezierPath> Create(const PathContentModel& content);

    static Engine::Vector3 PointAtDistance(const Engine::BezierPath& path, float distance);
    static Engine::Quaternion RotationAtDistance(const Engine::BezierPath& path, float distance);
    static void PlacementAtDistance(const Engine::BezierPath& path, float distance, Engine::Vector3& point,
                                    Engine::Quaternion& rotation);
    static float ClosestDistance(const Engine::BezierPath& path, const Engine::Vector3& worldPoint);
    // The point's position in world space.
    static Engine::Vector3 PointPosition(const Engine::BezierPath& path, int index);
};

} // namespace Tarsk::Controllers
