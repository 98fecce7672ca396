#include "localgame/context/LocalGameSettings.h"

namespace Tarsk {

const PreyLevelSettings& LocalGameSettings::GetPreyLevel(const std::string& preyId) const {
    for (const PreyLevelSettings& level : preyLevels)
        if (level.preyId == preyId) return level;
    return defaultPreyLevel;
}

} // namespace Tarsk
