/*
 * Passes the base handler's enabled state straight to the renderer's own flag and reads it back
 * from there; both methods need component to be set.
 */
#include "quality/RendererVisibilityQuality.h"

namespace ZEV::Rendering::Quality {

void RendererVisibilityQuality::SetComponentEnabled(bool e) { component->SetEnabled(e); }

bool RendererVisibilityQuality::GetComponentEnabled() { return component->enabled(); }

} // namespace ZEV::Rendering::Quality

// The stored fields of RendererVisibilityQuality's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Rendering::Quality::RendererVisibilityQuality,
                             ComponentEnabledQualityHandler<Engine::Renderer>)
