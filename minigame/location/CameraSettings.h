#pragma once
// The layers the location camera draws in one phase of the hunt.
#include "engine/scene/Fields.h"

namespace Project::Settings {

struct CameraSettings {
    // A layer mask.
    int cullingMask = 0;
    ENGINE_DECLARE_FIELDS(CameraSettings)
};

} // namespace Project::Settings
