#pragma once
// Blends the scene-wide render settings towards a record. Immediate: all fifteen at once. Timed: the
// ambient mode, ambient probe, fog switch, fog mode and sky material are set at the start (so a timed
// and an immediate blend end alike), and the ten colours and distances are tweened through twenty
// accessor callbacks made once for the program and shared by every blend.
#include "engine/tasks/Task.h"
#include "minigame/location/EnvironmentData.h"

namespace Tarsk::Systems {

class EnvironmentBlender {
public:
    explicit EnvironmentBlender(EnvironmentData data) : data(std::move(data)) {}

    Engine::Task<> Blend(float duration);
    Engine::Task<> PerformTweens(float duration);

    // How many shared accessor callbacks have been made so far (20 after the first timed blend).
    static int AccessorsMade();

private:
    EnvironmentData data;
};

} // namespace Tarsk::Systems
