#pragma once
// The events hub window's template, built in code, under "EventsHubView": the thumbnail list, the
// banner with the tier strip, the task list and the details with the short leaderboard, the panels
// from their own templates.
#include <string>

#include "engine/scene/SceneObject.h"

namespace Tarsk::Views {

std::string EventsHubAddress();
Engine::Ref<Engine::SceneObject> BuildEventsHubTemplate();
void RegisterEventsHubTemplate();

} // namespace Tarsk::Views
