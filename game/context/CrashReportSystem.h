#pragma once
#include <string>

#include "game/context/System.h"

namespace Tarsk::Systems {

// Gives the crash reporter the signed-in player's identity. Starting the reporter is the platform
// set-up's concern, so creation does nothing.
class CrashReportSystem : public System {
public:
    CrashReportSystem() = default;
    // The reporter's user becomes a new user with that id and every other field empty.
    void SetPlayerId(const std::string& playerId);
};

} // namespace Tarsk::Systems
