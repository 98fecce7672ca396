#include "minigame/location/QualityTester.h"

#include "engine/time/Time.h"

namespace Tarsk::Systems {

void QualityTester::Change() { Engine::Time::SetTargetFrameRate(targetFramerate); }

} // namespace Tarsk::Systems
