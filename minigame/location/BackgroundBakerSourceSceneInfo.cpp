#include "minigame/location/BackgroundBakerSourceSceneInfo.h"

// The stored fields of BackgroundBakerSourceSceneInfo's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Rendering::BackgroundBaker::BackgroundBakerSourceSceneInfo, Engine::Behaviour,
                             sourceSceneName, assetKey)
