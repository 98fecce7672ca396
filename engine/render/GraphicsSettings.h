#pragma once
// Which render pipeline asset is in force: the quality settings' asset when one is set, else the
// graphics settings' default. Reset between tests.
#include "engine/render/PipelineAsset.h"

namespace Engine {

class GraphicsSettings {
public:
    static Ref<PipelineAsset> defaultRenderPipeline();
    static void SetDefaultRenderPipeline(const Ref<PipelineAsset>& asset);
    static Ref<PipelineAsset> currentRenderPipeline();
};

class QualitySettings {
public:
    static Ref<PipelineAsset> renderPipeline();
    static void SetRenderPipeline(const Ref<PipelineAsset>& asset);
};

} // namespace Engine
