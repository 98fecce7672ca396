#include "minigame/location/QualityTester.h"

#include "engine/time/Time.h"

namespace Tarsk::Systems {

void QualityTester::Change() { Engine::Time::SetTargetFrameRate(targetFramerate); }

} // namespace Tarsk::Systems

// The stored fields of QualityTester's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Systems::QualityTester, Engine::Behaviour, targetFramerate)
