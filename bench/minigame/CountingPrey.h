#pragma once
// The fixture prey of the minigame benchmarks, counting the idle loops their trees start: each starts
// a tween and a wait, so the frames that start one are the frames allowed to allocate.
#include "engine/scene/Fields.h"
#include "minigame/prey/PreyController.h"

namespace Bench {

inline int idleStarts = 0;

class CountingPrey : public Tarsk::Controllers::PreyController {
public:
    void ToggleIdle(bool isOn) override {
        if (isOn) ++idleStarts;
        PreyController::ToggleIdle(isOn);
    }
    ENGINE_DERIVED_FIELDS(CountingPrey, Tarsk::Controllers::PreyController)
};

} // namespace Bench
