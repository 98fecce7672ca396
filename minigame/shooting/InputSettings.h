#pragma once
// The input actions of a hunt and the focal length its sensitivity is measured at.
#include "engine/input/InputActionAsset.h"
#include "engine/scene/Fields.h"

namespace Project::Settings {

struct InputSettings {
    Engine::InputActionReference lookAroundAction;
    Engine::InputActionReference aimOrShootAction;
    Engine::InputActionReference evacuateAction;
    float baseFocalLength = 30;
    ENGINE_DECLARE_FIELDS(InputSettings)
};

} // namespace Project::Settings
