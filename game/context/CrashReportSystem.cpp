/*
 * Passes the player id to the crash reporter, replacing its whole user record.
 */
#include "game/context/CrashReportSystem.h"

#include "engine/sdk/CrashReporting.h"

namespace Tarsk::Systems {

void CrashReportSystem::SetPlayerId(const std::string& playerId) {
    Engine::CrashReporting::SetUser(Engine::CrashUser{playerId, "", ""});
}

} // namespace Tarsk::Systems
