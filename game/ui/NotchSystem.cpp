/*
 * Copies the engine's safe area into the shared observable each update.
 */
#include "game/ui/NotchSystem.h"

#include "engine/app/Screen.h"

namespace Tarsk::Systems {

void NotchSystem::OnUpdateImpl() { safeArena->Setup(Engine::Screen::safeArea()); }

} // namespace Tarsk::Systems
