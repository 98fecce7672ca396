/*
 * Manages a renderer's material slots and swaps shared materials for private copies on first read
 * through materials() or material().
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine {

void Renderer::SetSharedMaterial(const Ref<Material>& material) {
    if (sharedMaterials_.empty())
        sharedMaterials_.push_back(material);
    else
        sharedMaterials_.front() = material;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) { sharedMaterials_ = std::move(materials); }

std::vector<Ref<Material>> Renderer::materials() {
    for (auto& m : sharedMaterials_) {
        // Copies made earlier are kept, so a second read returns the same ones. One material in
        // two slots still gets two copies, as the search covers instances_, not the sources.
        if (!m || std::find(instances_.begin(), instances_.end(), m) != instances_.end()) continue;
        auto copy = Material::Create(m);
        copy->SetName(m->name() + " (Instance)");
        instances_.push_back(copy);
        m = copy;
    }
    return sharedMaterials_;
}

Ref<Material> Renderer::material() {
    if (sharedMaterials_.empty()) return {};
    // Makes copies for all slots, not just the first.
    return materials().front();
}

} // namespace Engine

// The stored fields of Renderer's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Renderer, Component, enabled_, sharedMaterials_, lightmapIndex_,
                             lightmapScaleOffset_)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::MeshRenderer, Renderer)
