#include "minigame/location/PathFollower.h"

#include <cmath>

#include "minigame/location/PathObject.h"

namespace Tarsk::Controllers {

void PathFollower::Awake() {
    if (pathObject) Setup(pathObject);
}

void PathFollower::Setup(Engine::Ref<Engine::BezierPath> path) {
    cachedPlacement = transform();
    pathObject = std::move(path);
    currentDistanceIndex = 0;
    distancesForBezierPoints.clear();
    MaxDistance = 0;
    if (pathObject) {
        MaxDistance = pathObject->sampledPath().length();
        int count = pathObject->NumPoints();
        distancesForBezierPoints.reserve(static_cast<std::size_t>(count));
        // The first anchor is where the path starts, whatever the nearest sample says.
        for (int i = 0; i < count; ++i)
            distancesForBezierPoints.push_back(
                i == 0 ? 0.0f : PathObject::ClosestDistance(*pathObject, PathObject::PointPosition(*pathObject, i)));
    }
    Move(0, 0);
}

void PathFollower::Move(float delta, float heightOffset) {
    if (!pathObject) return;
    SetDistance(delta);
    Engine::Vector3 point;
    Engine::Quaternion rotation;
    PathObject::PlacementAtDistance(*pathObject, Distance, point, rotation);
    cachedPlacement->SetPositionAndRotation(point + Engine::Vector3::up() * heightOffset, rotation);
}

void PathFollower::SetDistance(float delta) {
    float next = MaxDistance > 0 ? std::fmod(Distance + delta, MaxDistance) : 0.0f;
    int count = static_cast<int>(distancesForBezierPoints.size());
    bool reached = false;
    if (count > 0) {
        bool wrapped = Distance > next;
        // Passing the end also passes a point that lies at it: the last anchor of an open path is as
        // far along as the whole length, which a wrapped distance never exceeds.
        if (loopSegment)
            reached = wrapped;
        else
            reached = wrapped || next > distancesForBezierPoints[static_cast<std::size_t>(currentDistanceIndex)];
    }
    if (reached) {
        pointReached(pathObject->points()[static_cast<std::size_t>(currentDistanceIndex)]);
        // The next anchor three points on while one exists there, else the first one past the end.
        int following = currentDistanceIndex + 3;
        currentDistanceIndex = following < count ? following : 0;
        loopSegment = currentDistanceIndex == 0;
    }
    Distance = next;
}

} // namespace Tarsk::Controllers

// The stored fields of PathFollower's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::PathFollower, Engine::Behaviour, pathObject)
