/*
 * Adds a settings history to the rebuild count kept by the base class.
 */
#include "engine/render/RendererFeature.h"

namespace Engine {

void PostProcessFeature::Create() {
    RendererFeature::Create();
    // Pushed even when no settings are set, so each call adds one entry.
    createdWith_.push_back(settings_);
}

} // namespace Engine

// The stored fields of RendererFeature's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::RendererFeature, DataAsset, isActive_)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::PostProcessSettings, DataAsset)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::PostProcessFeature, RendererFeature, settings_)
