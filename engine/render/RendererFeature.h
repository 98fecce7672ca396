#pragma once
// Renderer features of the render pipeline: data assets a pipeline renderer lists. Create() rebuilds
// the feature's pass; headless it is counted.
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Engine {

class RendererFeature : public DataAsset {
public:
    RendererFeature() = default;

    bool isActive() const { return isActive_; }
    void SetActive(bool active) { isActive_ = active; }
    virtual void Create() { ++createCount_; }
    int createCount() const { return createCount_; }

    ENGINE_DECLARE_FIELDS(RendererFeature)

private:
    bool isActive_ = true;
    int createCount_ = 0;
};

// The effect parameters of the mobile post-processing feature (authored, opaque here).
class PostProcessSettings : public DataAsset {
public:
    PostProcessSettings() = default;
    ENGINE_DECLARE_FIELDS(PostProcessSettings)
};

// The mobile post-processing feature: Create() rebuilds its pass from its settings; each call records
// the settings it used.
class PostProcessFeature : public RendererFeature {
public:
    PostProcessFeature() = default;

    Ref<PostProcessSettings> settings() const { return settings_; }
    void SetSettings(const Ref<PostProcessSettings>& settings) { settings_ = settings; }
    void Create() override;
    const std::vector<Ref<PostProcessSettings>>& createdWith() const { return createdWith_; }

    ENGINE_DECLARE_FIELDS(PostProcessFeature)

private:
    Ref<PostProcessSettings> settings_;
    std::vector<Ref<PostProcessSettings>> createdWith_;
};

} // namespace Engine
