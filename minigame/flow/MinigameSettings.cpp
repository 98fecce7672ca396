#include "minigame/flow/MinigameSettings.h"

// The stored fields of MinigameSettings's types.
ENGINE_DEFINE_FIELDS(::Project::Settings::PhaseSettings, camera, damageMultiplier)
ENGINE_DEFINE_DERIVED_FIELDS(::Project::Settings::MinigameSettings, Engine::DataAsset, distanceToShowWeakPoint, input,
                             weapon, preparation, stealth, rush, path, scoringViewSettings, audio, dangerCamera,
                             aimAssistDistance, barrierHp, preyBloodVfx, preyBloodSplatVfx, slomoDuration, idleSpeed)
