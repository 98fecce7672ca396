#pragma once
// Marks a baked background scene with the scene it was baked from.
#include <string>

#include "engine/scene/Behaviour.h"

namespace Tarsk::Rendering::BackgroundBaker {

class BackgroundBakerSourceSceneInfo : public Engine::Behaviour {
public:
    BackgroundBakerSourceSceneInfo() = default;

    std::string sourceSceneName;
    std::string assetKey;

    ENGINE_DECLARE_FIELDS(BackgroundBakerSourceSceneInfo)
};

} // namespace Tarsk::Rendering::BackgroundBaker
