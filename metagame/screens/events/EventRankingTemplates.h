#pragma once
// The event ranking window's template, built in code, under "EventRanksView".
#include <string>

#include "engine/scene/SceneObject.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

std::string EventRankingScreenAddress();
Engine::Ref<Engine::SceneObject> BuildEventRankingScreenTemplate();
void RegisterEventRankingScreenTemplate();

} // namespace Tarsk::Code::Metagame::States::EventRanks
