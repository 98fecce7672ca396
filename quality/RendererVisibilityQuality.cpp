#include "quality/RendererVisibilityQuality.h"

namespace ZEV::Rendering::Quality {

void RendererVisibilityQuality::SetComponentEnabled(bool e) { component->SetEnabled(e); }

bool RendererVisibilityQuality::GetComponentEnabled() { return component->enabled(); }

} // namespace ZEV::Rendering::Quality
