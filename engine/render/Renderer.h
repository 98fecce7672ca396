#pragma once
// Renderers as records: an enabled flag and their materials. sharedMaterials are the assets as
// assigned; reading materials() (or material()) first gives each renderer its own copies, named
// "<name> (Instance)", and assigns them, as engines do.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"

namespace Engine {

class Renderer : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    Ref<Material> sharedMaterial() const { return sharedMaterials_.empty() ? Ref<Material>() : sharedMaterials_.front(); }
    void SetSharedMaterial(const Ref<Material>& material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    Ref<Material> material();
    void SetMaterial(const Ref<Material>& material) { SetSharedMaterial(material); }
    std::vector<Ref<Material>> materials();
    void SetMaterials(std::vector<Ref<Material>> materials) { SetSharedMaterials(std::move(materials)); }

    // Baked lightmap placement: the lightmap's index (-1 for none) and the region's scale and offset.
    int lightmapIndex() const { return lightmapIndex_; }
    void SetLightmapIndex(int index) { lightmapIndex_ = index; }
    Vector4 lightmapScaleOffset() const { return lightmapScaleOffset_; }
    void SetLightmapScaleOffset(const Vector4& value) { lightmapScaleOffset_ = value; }
    // Set by StaticBatching::Combine.
    bool isPartOfStaticBatch() const { return isPartOfStaticBatch_; }

    ENGINE_DECLARE_FIELDS(Renderer)

protected:
    Renderer() = default;

private:
    friend class StaticBatching;
    bool enabled_ = true;
    int lightmapIndex_ = -1;
    Vector4 lightmapScaleOffset_{1, 1, 0, 0};
    bool isPartOfStaticBatch_ = false;
    std::vector<Ref<Material>> sharedMaterials_;
    std::vector<Ref<Material>> instances_; // the copies this renderer made
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    ENGINE_DECLARE_FIELDS(MeshRenderer)
};

} // namespace Engine
