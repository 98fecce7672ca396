#pragma once
// Weapon limits of the hunt settings.
#include "engine/scene/Fields.h"

namespace Project::Settings {

struct WeaponSettings {
    int maxNumberOfExplosionColliders = 0;
    float maxRaycastDistance = 0;
    ENGINE_DECLARE_FIELDS(WeaponSettings)
};

} // namespace Project::Settings
