#include "game/context/TimeScaleManager.h"

#include "engine/base/Format.h"
#include "engine/log/LogManager.h"
#include "engine/time/Time.h"

namespace Tarsk::Utils {

void TimeScaleManager::Start() {
    up = timeScaleUp.action();
    down = timeScaleDown.action();
    if (up) upHandle = up->performed.Add([this](Engine::InputAction::CallbackContext) { Change(0.5f); });
    if (down) downHandle = down->performed.Add([this](Engine::InputAction::CallbackContext) { Change(-0.5f); });
    if (up) up->Enable();
    if (down) down->Enable();
}

void TimeScaleManager::OnDestroy() {
    if (up) up->performed.Remove(upHandle);
    if (down) down->performed.Remove(downHandle);
}

void TimeScaleManager::Change(float by) {
    Engine::Time::SetTimeScale(Engine::Time::timeScale() + by);
    static const auto logger = Engine::LogManager::GetLogger("TimeScaleManager");
    std::string line = "TimeScale ";
    line += Engine::ToString(Engine::Time::timeScale());
    logger->Info(line);
}

} // namespace Tarsk::Utils

// The stored fields of TimeScaleManager's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Utils::TimeScaleManager, Engine::Behaviour, timeScaleUp, timeScaleDown)
