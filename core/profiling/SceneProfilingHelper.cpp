/*
 * Steps through groups of scene objects on button clicks, so the cost of each group can be seen by
 * its absence. Mesh and material actions keep separate positions and can be active on different
 * groups at once. Original materials are saved per renderer just before they are replaced and are
 * put back by the next material click.
 */
#include "core/profiling/SceneProfilingHelper.h"

namespace ZEV::Profiling {

void SceneProfilingHelper::Start() {
    if (materialsButton) materialsButton->onClick().Add(this, &SceneProfilingHelper::OnMaterialsClick);
    if (shadowsButton) shadowsButton->onClick().Add(this, &SceneProfilingHelper::OnShadowsClick);
    if (meshButton) meshButton->onClick().Add(this, &SceneProfilingHelper::OnMeshClick);
}

void SceneProfilingHelper::OnMeshClick() {
    if (entryPoints.empty()) return;
    // -1 means that no group has been hidden yet, so there is nothing to undo.
    if (meshEntry != -1)
        for (auto& item : entryPoints.at(static_cast<std::size_t>(meshEntry)).items)
            if (item) item->SetActive(true);
    // With three groups the index goes -1, 0, 1, 2, 0. With a single group each click shows it and
    // hides it again.
    meshEntry = (meshEntry + 1) % static_cast<int>(entryPoints.size());
    for (auto& item : entryPoints[static_cast<std::size_t>(meshEntry)].items)
        if (item) item->SetActive(false);
}

void SceneProfilingHelper::OnMaterialsClick() {
    if (entryPoints.empty()) return;
    if (materialEntry != -1)
        for (auto& item : entryPoints.at(static_cast<std::size_t>(materialEntry)).items) RestoreMaterials(item);
    materialEntry = (materialEntry + 1) % static_cast<int>(entryPoints.size());
    for (auto& item : entryPoints[static_cast<std::size_t>(materialEntry)].items) HideMaterials(item);
}

void SceneProfilingHelper::OnShadowsClick() {
    if (!dynamicLight) return;
    constexpr int kShadowModes = 3; // none, hard, soft
    // Relies on the enum values running from 0 in the order none, hard, soft: soft gives (2 + 1) %
    // 3 = 0, none.
    dynamicLight->SetShadows(static_cast<Engine::LightShadows>((static_cast<int>(dynamicLight->shadows()) + 1) % kShadowModes));
}

void SceneProfilingHelper::HideMaterials(const Engine::Ref<Engine::SceneObject>& entry) {
    for (const auto& renderer : GetComponentsInChildrenAll<Engine::MeshRenderer>(entry)) {
        MaterialRepository repository{renderer->sharedMaterials()};
        // Taken before the move below empties the list.
        const std::size_t count = repository.original.size();
        materialRepositories[renderer] = std::move(repository);
        // The renderer keeps its number of material slots, each now holding basicMaterial.
        renderer->SetMaterials(std::vector<Engine::Ref<Engine::Material>>(count, basicMaterial));
    }
}

void SceneProfilingHelper::RestoreMaterials(const Engine::Ref<Engine::SceneObject>& entry) {
    for (const auto& renderer : GetComponentsInChildrenAll<Engine::MeshRenderer>(entry)) {
        auto saved = materialRepositories.find(renderer);
        // A renderer with no saved list, such as one added to the group after it was hidden, keeps
        // its present materials.
        if (saved != materialRepositories.end()) renderer->SetMaterials(saved->second.original);
    }
}

} // namespace ZEV::Profiling

// The stored fields of SceneProfilingHelper's types.
ENGINE_DEFINE_FIELDS(::ZEV::Profiling::SceneProfilingHelper::Entry, items)
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Profiling::SceneProfilingHelper, Engine::Behaviour, materialsButton, shadowsButton,
                             meshButton, basicMaterial, dynamicLight, entryPoints)
