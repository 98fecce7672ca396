/*
 * Looks up a prey's level record and lists the fields that each settings type stores; a new member
 * has to be added to its list to be stored too.
 */
#include "localgame/context/LocalGameSettings.h"

namespace Tarsk {

// The result refers into this object, so changing preyLevels can leave it dangling.
const PreyLevelSettings& LocalGameSettings::GetPreyLevel(const std::string& preyId) const {
    for (const PreyLevelSettings& level : preyLevels)
        if (level.preyId == preyId) return level;
    return defaultPreyLevel;
}

} // namespace Tarsk

// The stored fields of LocalGameSettings's types.
ENGINE_DEFINE_FIELDS(::Tarsk::WaveSettings, preys)
ENGINE_DEFINE_FIELDS(::Tarsk::PreyLevelSettings, preyId, currentLevel, maxLevel)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::LocalGameSettings, Engine::DataAsset, lightingPreset, model, waves, weapons,
                             locationContent, paths, preys, defaultPreyLevel, preyLevels, scoringSettings,
                             equippedLureId, playerAvatar, baseStarScore, minStars, maxStars, minigameReward, buffs)
