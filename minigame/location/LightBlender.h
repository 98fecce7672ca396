#pragma once
// Blends one light towards its record: the values that cannot be interpolated are set at the start,
// colour, intensity, shadow strength, range and the spot angles are tweened, and the on and off state
// is settled at the end. A light off now and meant to be on fades in from black; one off now and in
// the record is not touched.
#include "engine/tasks/Task.h"
#include "minigame/location/LightData.h"

namespace Tarsk::Systems {

class LightBlender {
public:
    explicit LightBlender(LightData data) : data(std::move(data)) {}

    Engine::Task<> Blend(float duration);
    Engine::Task<> PerformTweens(float duration);

private:
    LightData data;
};

} // namespace Tarsk::Systems
