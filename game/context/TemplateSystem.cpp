/*
 * Passes instances straight to the asset registry, while loaded assets are tracked by instance id
 * so that only those can be released here.
 */
#include "game/context/TemplateSystem.h"

namespace Tarsk::Systems {

Engine::Task<Engine::Ref<Engine::SceneObject>> TemplateSystem::Get(std::string path) {
    return Engine::Assets::InstantiateAsync(std::move(path), {}, false);
}

void TemplateSystem::Release(const Engine::Ref<Engine::SceneObject>& instance) {
    Engine::Assets::ReleaseInstance(instance);
}

void TemplateSystem::Track(const std::weak_ptr<Loaded>& loaded, const Engine::Ref<Engine::Object>& asset) {
    if (!asset) return;
    if (auto set = loaded.lock()) set->insert(asset->GetInstanceID());
}

void TemplateSystem::ReleaseLoaded(const Engine::Ref<Engine::Object>& asset) {
    // Erasing the id is both the check and the update: a repeated release finds nothing and
    // returns.
    if (!asset || loadedAssets->erase(asset->GetInstanceID()) == 0) return;
    Engine::Assets::Release(asset);
}

} // namespace Tarsk::Systems
