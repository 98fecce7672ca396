/*
 * Holds the default and the quality pipeline asset in one process-wide state that both settings
 * classes read and write.
 */
#include "engine/render/GraphicsSettings.h"

#include "engine/app/Application.h"

namespace Engine {

namespace {
struct State {
    Ref<PipelineAsset> defaultPipeline;
    Ref<PipelineAsset> qualityPipeline;
};

State& S() {
    // Built on first use, so the hook is added once. The hook overwrites the state in place, which
    // keeps its pointer valid.
    static State* state = [] {
        auto* s = new State(); // lives for the process: the reset hook points at it
        Application::AddResetHook([s] { *s = State(); });
        return s;
    }();
    return *state;
}
} // namespace

Ref<PipelineAsset> GraphicsSettings::defaultRenderPipeline() {
    return S().defaultPipeline;
}
void GraphicsSettings::SetDefaultRenderPipeline(const Ref<PipelineAsset>& asset) {
    S().defaultPipeline = asset;
}
Ref<PipelineAsset> GraphicsSettings::currentRenderPipeline() {
    // Setting an empty quality asset brings the default back into force.
    return S().qualityPipeline ? S().qualityPipeline : S().defaultPipeline;
}
Ref<PipelineAsset> QualitySettings::renderPipeline() {
    return S().qualityPipeline;
}
void QualitySettings::SetRenderPipeline(const Ref<PipelineAsset>& asset) {
    S().qualityPipeline = asset;
}

} // namespace Engine
