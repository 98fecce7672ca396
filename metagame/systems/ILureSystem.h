#pragma once
// The player's lures: equipping one (which decides the next hunt's prey and the weapon carried) and
// upgrading it, both changed locally first and then told to the backend; which lures may be equipped,
// which one has a rarity, and the prey content of a lure.
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/content/EventTaskContentModel.h"
#include "game/content/IContentSystem.h"
#include "game/content/PreyTags.h"
#include "game/context/ISystem.h"
#include "game/player/ILureModel.h"
#include "game/player/IPlayerModel.h"

namespace Tarsk::Systems {

class ILureSystem : public virtual ISystem {
public:
    using PreyContent = IContentSystem::Shared<Content::Model::Animals::PreyContentModel>;

    virtual void Load(std::shared_ptr<Model::IPlayerModel> playerModel) = 0;
    virtual Engine::Task<> Equip(std::string preyId) = 0;
    virtual Engine::Task<> Upgrade(std::string preyId) = 0;
    // None without an equipped lure.
    virtual std::optional<std::string> EquippedLureId() const = 0;
    virtual bool CanEquip(const std::string& lureId) const = 0;
    // KeyNotFoundException for a prey the content lacks.
    virtual PreyContent GetContentModel(const std::string& lureId) const = 0;
    virtual PreyContent GetContentModel(const ILureModel& lureModel) const = 0;
    // The first owned lure of the rarity, in location order; ANY matches none.
    virtual std::shared_ptr<ILureModel>
    GetLureByRarity(Content::Model::Events::Tasks::RarityCondition rarity) const = 0;
    virtual std::shared_ptr<ILureModel> GetLureByRarity(Content::Model::Animals::Rarity rarity) const = 0;
};

} // namespace Tarsk::Systems
