/*
 * Loads text assets by path and destroys assets on request.
 */
#include "game/context/ResourceSystem.h"

namespace Tarsk::Systems {

Engine::Ref<Engine::Object> ResourceSystem::Load(const std::string& path) {
    return Engine::TextAsset::Load(path);
}

std::optional<std::string> ResourceSystem::LoadText(const std::string& path) {
    Engine::Ref<Engine::TextAsset> asset = Engine::TextAsset::Load(path);
    if (!asset) return std::nullopt;
    // Copied out before the asset is destroyed on the next line, so the returned text does not
    // depend on it.
    std::string text = asset->text();
    UnloadAsset(asset);
    return text;
}

void ResourceSystem::UnloadAsset(const Engine::Ref<Engine::Object>& asset) {
    Engine::Object::DestroyImmediate(asset);
}

} // namespace Tarsk::Systems
