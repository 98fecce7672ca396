#include "minigame/location/AudioSettings.h"

// The stored fields of AudioSettings's types.
ENGINE_DEFINE_FIELDS(::Project::Settings::AudioSettings, weakpoint, weakpointKill, stealthKill, reward, hunt,
                     comboBroken, comboIncrease, comboLevels)
