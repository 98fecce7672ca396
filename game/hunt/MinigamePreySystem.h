#pragma once
// Pre-warm loads each prey of a location once through the template system, makes one pooled copy of
// it, parks that copy and frees the loaded one again (TemplateSystem::Release, so no load handle stays
// out). The parked copy is from then on the prey's template: it is never handed out itself, and
// rentals copy it or reuse released rentals of it. Renting loads nothing.
#include <memory>
#include <string>
#include <unordered_map>

#include "game/content/IContentSystem.h"
#include "game/context/Pool.h"
#include "game/context/System.h"
#include "game/context/TemplateSystem.h"
#include "game/hunt/IMinigamePreySystem.h"

namespace Tarsk::Systems {

class MinigamePreySystem : public System, public virtual IMinigamePreySystem {
public:
    MinigamePreySystem() = default;

    Engine::Task<> PrewarmAllCurrentLocationPreys(std::string locationId) override;
    Engine::Ref<Engine::SceneObject> RentPreyObject(const std::string& assetName) override;
    void Clear() override;

    // The pre-warmed prey: asset name to its parked template.
    const std::unordered_map<std::string, Engine::Ref<Engine::SceneObject>>& PreyTemplates() const {
        return preyAssetPathToTemplate;
    }

protected:
    Engine::Task<> InitImpl() override;

private:
    std::shared_ptr<IContentSystem> contentSystem;
    std::shared_ptr<TemplateSystem> templateSystem;
    std::shared_ptr<Utils::Pool> poolSystem;
    std::unordered_map<std::string, Engine::Ref<Engine::SceneObject>> preyAssetPathToTemplate;
};

} // namespace Tarsk::Systems
