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

    ENGINE_DERIVED_FIELDS(BackgroundBakerSourceSceneInfo, Engine::Behaviour, sourceSceneName, assetKey)
};

} // namespace Tarsk::Rendering::BackgroundBaker
