#include "minigame/shooting/InputSettings.h"

// The stored fields of InputSettings's types.
ENGINE_DEFINE_FIELDS(::Project::Settings::InputSettings, lookAroundAction, aimOrShootAction, evacuateAction,
                     baseFocalLength)
