#pragma once
// The metagame location system. The location models are built once, at the first content load after
// set-up; Load hands it the player, whose level and equipped lure it follows from then on, as it
// follows unlocked weapon traits through WeaponTraitUnlockedSignal when constructed with it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "game/content/IContentSystem.h"
#include "game/context/System.h"
#include "metagame/systems/ILocationSystem.h"
#include "metagame/systems/WeaponTraitUnlockedSignal.h"

namespace Tarsk::Systems {

class MetagameLocationSystem : public System, public virtual ILocationSystem {
public:
    MetagameLocationSystem() = default;
    explicit MetagameLocationSystem(std::shared_ptr<WeaponTraitUnlockedSignal> weaponTraitUnlockedSignal);

    const std::vector<std::shared_ptr<Model::LocationModel>>& LocationModels() const override {
        return locationModels;
    }
    const std::string& EquippedLocationId() const override { return equippedLocationId; }
    void Load(std::shared_ptr<Model::IPlayerModel> playerModel) override;
    std::shared_ptr<Model::LocationModel> GetLocationModel(const std::string& identifier) const override;
    std::shared_ptr<Model::LocationModel> GetEquippedLocationModel() const override;
    std::vector<std::shared_ptr<ILureModel>> GetLocationLureModels(const std::string& identifier) const override;
    bool IsLocationLocked(const std::string& identifier) const override;
    bool LocationContainsLure(const std::string& locationIdentifier,
                              const std::string& lureIdentifier) const override;

    int GetLuresUnlocked(const std::string& identifier) const;
    int GetLuresTotal(const std::string& identifier) const;
    int GetWeaponTraitsUnlocked(const std::string& identifier) const;
    int GetWeaponTraitsTotal(const std::string& identifier) const;
    // 0 for the starting location and for one no level unlocks.
    int GetUnlockLevel(const std::string& identifier) const;
    bool IsStartingLocation(const std::string& identifier) const;
    std::vector<IContentSystem::Shared<Content::Model::Animals::PreyContentModel>>
    GetUnlockedPreyContentModelsByLocation(const std::string& identifier) const;
    std::vector<IContentSystem::Shared<Content::Model::Weapons::WeaponTraitContentModel>>
    GetUnlockedWeaponTraitContentModelsByLocation(const std::string& identifier) const;

protected:
    void CreateImpl(const std::shared_ptr<IContext>& context) override;
    Engine::Task<> InitImpl() override;

private:
    void OnContentLoaded();
    void OnLevelChanged();
    void OnWeaponTraitUnlocked();
    void OnEquippedLureChanged(const Model::IPlayerModel::LurePtr& lure);

    std::shared_ptr<IContentSystem> contentSystem;
    std::shared_ptr<Model::IPlayerModel> playerModel;
    std::vector<std::shared_ptr<Model::LocationModel>> locationModels;
    std::string equippedLocationId;
    std::shared_ptr<WeaponTraitUnlockedSignal> weaponTraitUnlockedSignal;
    std::optional<Engine::EventHandle> contentLoadedHandle;
};

} // namespace Tarsk::Systems
