#pragma once
// The main screen window's template: the window with the holders of its seven panels, each holding
// its view with every field set, and the weapon panel's visibility switch.
#include <string>

#include "engine/scene/SceneObject.h"

namespace Tarsk::Views {

// "MainscreenView" followed by the template extension.
std::string MainscreenAddress();
Engine::Ref<Engine::SceneObject> BuildMainscreenTemplate();
void RegisterMainscreenTemplate();

} // namespace Tarsk::Views
