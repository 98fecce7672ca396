#pragma once
// The player profile window's template, built in code, under "PlayerProfileView", and the menu's
// holder, which the settings window can show too.
#include <string>

#include "engine/scene/SceneObject.h"

namespace Tarsk::Views {

class PlayerProfileMenuView;
class PlayerProfileMenuViewWrapper;

std::string PlayerProfileAddress();
Engine::Ref<Engine::SceneObject> BuildPlayerProfileTemplate();
void RegisterPlayerProfileTemplate();

// The menu with its two buttons in a holder under the parent.
Engine::Ref<PlayerProfileMenuView> BuildProfileMenu(const Engine::Ref<Engine::Transform>& parent,
                                                    Engine::Ref<PlayerProfileMenuViewWrapper>& wrapper);

} // namespace Tarsk::Views
