/*
 * Ties the generic enable-by-level handler to Engine::Renderer by overriding its two hooks, one to
 * write the flag and one to read it, with no fields added.
 */
#pragma once
// Switches a renderer's enabled flag by level.
#include "engine/render/Renderer.h"
#include "quality/ComponentEnabledQualityHandler.h"

namespace ZEV::Rendering::Quality {

class RendererVisibilityQuality : public ComponentEnabledQualityHandler<Engine::Renderer> {
public:
    RendererVisibilityQuality() = default;

    ENGINE_DECLARE_FIELDS(RendererVisibilityQuality)

protected:
    void SetComponentEnabled(bool e) override;
    bool GetComponentEnabled() override;
};

} // namespace ZEV::Rendering::Quality
