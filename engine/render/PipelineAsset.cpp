#include "engine/render/PipelineAsset.h"

#include <algorithm>

namespace Engine {

void PipelineRendererData::DeclareFields(FieldList<PipelineRendererData>& fields) {
    fields.Inherit<DataAsset>();
    fields("m_RendererFeatures", &PipelineRendererData::rendererFeatures_);
}

void ForwardPipelineAsset::SetRenderScale(float scale) {
    renderScale_ = std::clamp(scale, kMinRenderScale, kMaxRenderScale);
}

void ForwardPipelineAsset::SetMaxAdditionalLightsCount(int count) {
    maxAdditionalLightsCount_ = std::clamp(count, 0, kMaxAdditionalLights);
}

} // namespace Engine
