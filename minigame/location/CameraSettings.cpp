#include "minigame/location/CameraSettings.h"

// The stored fields of CameraSettings's types.
ENGINE_DEFINE_FIELDS(::Project::Settings::CameraSettings, cullingMask)
