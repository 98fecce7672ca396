/*
 * Reads the language from the engine on each call and keeps no copy.
 */
#include "game/context/ApplicationSystem.h"

#include "engine/app/Application.h"

namespace Tarsk::Systems {

Engine::SystemLanguage ApplicationSystem::SystemLanguage() const {
    return Engine::Application::systemLanguage();
}

} // namespace Tarsk::Systems
