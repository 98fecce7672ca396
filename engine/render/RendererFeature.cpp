#include "engine/render/RendererFeature.h"

namespace Engine {

void PostProcessFeature::Create() {
    RendererFeature::Create();
    createdWith_.push_back(settings_);
}

} // namespace Engine
