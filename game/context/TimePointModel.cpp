/*
 * Stores the end as an absolute start-up time and computes the rest per query: made at 100 for 5
 * seconds, it has 2 left at 103 and is achieved at exactly 105.
 */
#include "game/context/TimePointModel.h"

#include "engine/time/Time.h"

namespace Tarsk::Code {

TimePointModel::TimePointModel(float timeFromNow) : endTime(Engine::Time::realtimeSinceStartup() + timeFromNow) {}

float TimePointModel::SecondsLeft() const { return endTime - Engine::Time::realtimeSinceStartup(); }

bool TimePointModel::IsAchieved() const { return endTime - Engine::Time::realtimeSinceStartup() <= 0; }

} // namespace Tarsk::Code
