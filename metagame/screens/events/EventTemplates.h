#pragma once
// The templates of the event panels the events hub and the event details screen hold: the task
// list, the tier strip, the short leaderboard and the leaderboard reward's button, each registered
// under its view's name (and the template extension).
#include <string>

#include "engine/scene/SceneObject.h"

namespace Tarsk::Views {

std::string EventTasksAddress();
std::string EventTiersAddress();
std::string EventShortLeaderboardAddress();
std::string EventLeaderboardRewardAddress();

Engine::Ref<Engine::SceneObject> BuildEventTasksTemplate();
Engine::Ref<Engine::SceneObject> BuildEventTiersTemplate();
Engine::Ref<Engine::SceneObject> BuildEventShortLeaderboardTemplate();
Engine::Ref<Engine::SceneObject> BuildEventLeaderboardRewardTemplate();

void RegisterEventTasksTemplate();
void RegisterEventTiersTemplate();
void RegisterEventShortLeaderboardTemplate();
void RegisterEventLeaderboardRewardTemplate();

} // namespace Tarsk::Views
