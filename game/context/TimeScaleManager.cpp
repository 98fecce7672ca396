/*
 * Turns two input actions into steps of the time scale for as long as the component lives. Start
 * subscribes and enables them, and OnDestroy uses the kept event handles to unsubscribe from
 * whichever actions still exist.
 */
#include "game/context/TimeScaleManager.h"

#include "engine/base/Format.h"
#include "engine/log/LogManager.h"
#include "engine/time/Time.h"

namespace Tarsk::Utils {

void TimeScaleManager::Start() {
    Engine::InputAction* up = timeScaleUp.action();
    Engine::InputAction* down = timeScaleDown.action();
    // The listener captures this, so OnDestroy has to remove it before the object goes. A missing
    // action leaves its handle at 0, which OnDestroy skips.
    if (up) upHandle = up->performed.Add([this](Engine::InputAction::CallbackContext) { Change(0.5f); });
    if (down) downHandle = down->performed.Add([this](Engine::InputAction::CallbackContext) { Change(-0.5f); });
    if (up) up->Enable();
    if (down) down->Enable();
}

void TimeScaleManager::OnDestroy() {
    // An asset destroyed first took its actions, and their listeners, with it.
    if (upHandle)
        if (Engine::InputAction* up = timeScaleUp.action()) up->performed.Remove(upHandle);
    if (downHandle)
        if (Engine::InputAction* down = timeScaleDown.action()) down->performed.Remove(downHandle);
    upHandle = downHandle = 0;
}

void TimeScaleManager::Change(float by) {
    Engine::Time::SetTimeScale(Engine::Time::timeScale() + by);
    static const auto logger = Engine::LogManager::GetLogger("TimeScaleManager");
    std::string line = "TimeScale ";
    // The scale is read back because the engine may keep another value than the one requested: a
    // step of -0.5 from 0 logs 0.
    line += Engine::ToString(Engine::Time::timeScale());
    logger->Info(line);
}

} // namespace Tarsk::Utils

// The stored fields of TimeScaleManager's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Utils::TimeScaleManager, Engine::Behaviour, timeScaleUp, timeScaleDown)
