#pragma once
// Render pipeline assets as records. PipelineAsset is the base of every pipeline's settings;
// ForwardPipelineAsset is the kind the game renders with. Its renderer's features are stored under
// the member name "m_RendererFeatures", reachable by name through Fields.
#include <vector>

#include "engine/render/RendererFeature.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

class PipelineAsset : public DataAsset {
public:
    PipelineAsset() = default;
    ENGINE_DECLARE_FIELDS(PipelineAsset)
};

class PipelineRendererData : public DataAsset {
public:
    PipelineRendererData() = default;

    const std::vector<Ref<RendererFeature>>& rendererFeatures() const { return rendererFeatures_; }
    void SetRendererFeatures(std::vector<Ref<RendererFeature>> features) {
        rendererFeatures_ = std::move(features);
    }

    ENGINE_DECLARE_FIELDS(PipelineRendererData)

private:
    std::vector<Ref<RendererFeature>> rendererFeatures_;
};

class ForwardPipelineAsset : public PipelineAsset {
public:
    static constexpr float kMinRenderScale = 0.1f;
    static constexpr float kMaxRenderScale = 2;
    static constexpr int kMaxAdditionalLights = 8;

    ForwardPipelineAsset() = default;

    float renderScale() const { return renderScale_; }
    // Clamped to [0.1, 2].
    void SetRenderScale(float scale);
    float shadowDistance() const { return shadowDistance_; }
    void SetShadowDistance(float distance) { shadowDistance_ = distance < 0 ? 0 : distance; }
    int maxAdditionalLightsCount() const { return maxAdditionalLightsCount_; }
    // Clamped to [0, 8].
    void SetMaxAdditionalLightsCount(int count);
    Ref<PipelineRendererData> renderer() const { return renderer_; }
    void SetRenderer(const Ref<PipelineRendererData>& renderer) { renderer_ = renderer; }

    ENGINE_DECLARE_FIELDS(ForwardPipelineAsset)

private:
    float renderScale_ = 1;
    float shadowDistance_ = 50;
    int maxAdditionalLightsCount_ = 4;
    Ref<PipelineRendererData> renderer_;
};

} // namespace Engine
