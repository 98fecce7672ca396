#pragma once
// The level-up window's template: the level text, the preview's visibility switch, the preview with
// its texts and an inactive icon template, and the continue button.
#include <string>

#include "engine/scene/SceneObject.h"

namespace Tarsk::Views {

// "LevelUpView" followed by the template extension.
std::string LevelUpAddress();
Engine::Ref<Engine::SceneObject> BuildLevelUpTemplate();
void RegisterLevelUpTemplate();

} // namespace Tarsk::Views
