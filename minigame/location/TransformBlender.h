#pragma once
// Blends one placement (local position, rotation, scale) towards its record.
#include "engine/tasks/Task.h"
#include "minigame/location/TransformData.h"

namespace Tarsk::Systems {

class TransformBlender {
public:
    explicit TransformBlender(TransformData data) : data(std::move(data)) {}

    Engine::Task<> Blend(float duration);
    Engine::Task<> PerformTweens(float duration);

private:
    TransformData data;
};

} // namespace Tarsk::Systems
