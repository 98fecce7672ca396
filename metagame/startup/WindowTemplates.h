#pragma once
// The templates of the game-wide windows the metagame's flows open that no screen family of its own
// builds: the error popup ("DefaultPopupView"), the two tooltips ("BasicTooltipView",
// "TooltipAndIconView"), the toast ("ToastView") and the on-screen controls ("InputSwitch"). The
// sign-in windows' templates come with their screens (loading, connection issues, the development
// server chooser) and the conductors register those. The scene "Game" registers these when it is built.
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Tarsk::Views {

Engine::Ref<Engine::SceneObject> BuildErrorTemplate();
Engine::Ref<Engine::SceneObject> BuildTooltipTemplate();
Engine::Ref<Engine::SceneObject> BuildTooltipAndIconTemplate();
Engine::Ref<Engine::SceneObject> BuildToastTemplate();
Engine::Ref<Engine::SceneObject> BuildInputSwitchTemplate();

// Registers each under its address (the base name and the template extension), replacing what was
// registered there.
void RegisterGameWindowTemplates();

} // namespace Tarsk::Views
