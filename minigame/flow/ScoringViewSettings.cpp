#include "minigame/flow/ScoringViewSettings.h"

// The stored fields of ScoringViewSettings's types.
ENGINE_DEFINE_FIELDS(::Project::Settings::ScoringViewSettings::ScoreSettings, displayBuckets)
ENGINE_DEFINE_FIELDS(::Project::Settings::ScoringViewSettings::Level, splash, counterTextColor)
ENGINE_DEFINE_FIELDS(::Project::Settings::ScoringViewSettings::ComboSettings, levels)
ENGINE_DEFINE_FIELDS(::Project::Settings::ScoringViewSettings, primaryKillSettings, secondaryKillSettings,
                     stealthKillSettings, weakPointKillSettings, barrierSettings, comboSettings)
