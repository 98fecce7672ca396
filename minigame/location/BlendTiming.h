#pragma once
// Shared by the lighting blenders: when a blend counts as immediate, and awaiting a group of tasks
// to their end before reporting the first failure.
#include <exception>
#include <limits>
#include <vector>

#include "engine/tasks/Task.h"

namespace Tarsk::Systems::BlendTiming {

// Not above the smallest positive float: in practice a duration of 0.
inline bool IsImmediate(float duration) { return duration <= std::numeric_limits<float>::denorm_min(); }

// Awaits every task, then fails with the first failure, so the items of a blend all reach their end
// before the blend reports.
Engine::Task<> AwaitAll(std::vector<Engine::Task<>> tasks);

} // namespace Tarsk::Systems::BlendTiming
