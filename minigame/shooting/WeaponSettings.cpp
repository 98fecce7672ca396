#include "minigame/shooting/WeaponSettings.h"

// The stored fields of WeaponSettings's types.
ENGINE_DEFINE_FIELDS(::Project::Settings::WeaponSettings, maxNumberOfExplosionColliders, maxRaycastDistance)
