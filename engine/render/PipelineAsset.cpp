/*
 * Limits the pipeline settings as they are set and registers the renderer's feature list under its
 * stored name.
 */
#include "engine/render/PipelineAsset.h"

#include <algorithm>

namespace Engine {

void PipelineRendererData::DeclareFields(FieldList<PipelineRendererData>& fields) {
    fields.Inherit<DataAsset>();
    // Declared by hand because the stored name differs from the member's.
    fields("m_RendererFeatures", &PipelineRendererData::rendererFeatures_);
}

void ForwardPipelineAsset::SetRenderScale(float scale) {
    renderScale_ = std::clamp(scale, kMinRenderScale, kMaxRenderScale);
}

void ForwardPipelineAsset::SetMaxAdditionalLightsCount(int count) {
    // For example, -1 becomes 0 and 12 becomes 8.
    maxAdditionalLightsCount_ = std::clamp(count, 0, kMaxAdditionalLights);
}

} // namespace Engine

// The stored fields of PipelineAsset's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::PipelineAsset, DataAsset)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::ForwardPipelineAsset, PipelineAsset, renderScale_, shadowDistance_,
                             maxAdditionalLightsCount_, renderer_)
