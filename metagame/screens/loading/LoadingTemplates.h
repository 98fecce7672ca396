#pragma once
// The templates of the sign-in windows: the loading window (a bare window: it binds nothing) and the
// connection-issues window (its fixed title and description, the OK button, the "retrying" state).
#include <string>

#include "engine/scene/SceneObject.h"

namespace Tarsk::Views {

// "LoadingView" followed by the template extension.
std::string LoadingAddress();
Engine::Ref<Engine::SceneObject> BuildLoadingTemplate();
void RegisterLoadingTemplate();

// "InternetConnectionIssuesView" followed by the template extension.
std::string ConnectionIssuesAddress();
Engine::Ref<Engine::SceneObject> BuildConnectionIssuesTemplate();
void RegisterConnectionIssuesTemplate();

} // namespace Tarsk::Views
