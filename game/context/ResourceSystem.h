/*
 * Declares a system that loads assets by path and destroys them on request, adding no state to its
 * base.
 */
#pragma once
#include "game/context/IResourceSystem.h"
#include "game/context/System.h"

namespace Tarsk::Systems {

class ResourceSystem : public System, public virtual IResourceSystem {
public:
    ResourceSystem() = default;

    using IResourceSystem::Load;
    Engine::Ref<Engine::Object> Load(const std::string& path) override;
    std::optional<std::string> LoadText(const std::string& path) override;
    void UnloadAsset(const Engine::Ref<Engine::Object>& asset) override;
};

} // namespace Tarsk::Systems
