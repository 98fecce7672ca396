#pragma once
// Places a prey at a distance along its path and advances it, reporting each anchor it passes.
#include <cstdint>
#include <vector>

#include "engine/base/Event.h"
#include "engine/paths/BezierPath.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Tarsk::Controllers {

class PathFollower : public Engine::Behaviour {
public:
    Engine::Event<Engine::PathPoint> pointReached;
    Engine::Ref<Engine::BezierPath> pathObject;

    float Distance = 0;
    float MaxDistance = 0;

    // Keeps Distance and loopSegment, so a reused follower starts at its old distance, wrapped.
    void Setup(Engine::Ref<Engine::BezierPath> path);
    // Nothing without a path object.
    void Move(float delta, float heightOffset);
    void SetDistance(float delta);

    std::int32_t CurrentDistanceIndex() const { return currentDistanceIndex; }
    bool LoopSegment() const { return loopSegment; }

    ENGINE_DECLARE_FIELDS(PathFollower)

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Transform> cachedPlacement;
    bool loopSegment = false;
    std::vector<float> distancesForBezierPoints;
    std::int32_t currentDistanceIndex = 0;
};

} // namespace Tarsk::Controllers
