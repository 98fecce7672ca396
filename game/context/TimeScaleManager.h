#pragma once
// A development tool: two input actions change the engine's time scale by 0.5 up or down, each change
// logged as "TimeScale {scale}" with the scale the engine keeps (it holds scales at 0 or above).
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/scene/Behaviour.h"

namespace Tarsk::Utils {

class TimeScaleManager : public Engine::Behaviour {
public:
    Engine::InputActionReference timeScaleUp;
    Engine::InputActionReference timeScaleDown;

    ENGINE_DECLARE_FIELDS(TimeScaleManager)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Change(float by);

    // The actions are looked up again at destroy rather than kept: their asset may go first.
    Engine::EventHandle upHandle = 0;
    Engine::EventHandle downHandle = 0;
};

} // namespace Tarsk::Utils
