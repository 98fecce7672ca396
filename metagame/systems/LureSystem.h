#pragma once
// The lure system. Equip and Upgrade apply no rule (callers ask CanEquip or the lure's upgrade
// availability first); they change the player model, then send, and a failed request keeps the change.
// A prey the content lacks, or a lure the player does not own, fails them with KeyNotFoundException
// before anything changes. Equip awaits the hunt's shooting system changing weapon before it sends.
// The development commands grant through the backend without waiting for its reply.
#include <memory>

#include "engine/scene/Fields.h"
#include "game/context/System.h"
#include "game/player/IPlayerSystem.h"
#include "game/rewards/IRewardSystem.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/systems/ILocationSystem.h"
#include "metagame/systems/ILureSystem.h"

namespace Tarsk::Systems {

class LureSystem : public System, public virtual ILureSystem {
public:
    LureSystem() = default;
    explicit LureSystem(std::shared_ptr<IRewardSystem> rewardSystem);

    void Load(std::shared_ptr<Model::IPlayerModel> playerModel) override;
    Engine::Task<> Equip(std::string preyId) override;
    Engine::Task<> Upgrade(std::string preyId) override;
    std::optional<std::string> EquippedLureId() const override;
    bool CanEquip(const std::string& lureId) const override;
    PreyContent GetContentModel(const std::string& lureId) const override;
    PreyContent GetContentModel(const ILureModel& lureModel) const override;
    std::shared_ptr<ILureModel>
    GetLureByRarity(Content::Model::Events::Tasks::RarityCondition rarity) const override;
    std::shared_ptr<ILureModel> GetLureByRarity(Content::Model::Animals::Rarity rarity) const override;

    // Development commands.
    void DevCheatPack();
    void AddLure(std::string preyId, int amount);
    void AddXP(int sc);
    // PREY_TOKEN, WEAPON_TOKEN and IN_APP do nothing; a value outside the enumeration is
    // ArgumentOutOfRangeException naming "currencyType".
    void AddCurrency(::Currency currencyType, int amount);
    void AddWeaponToken(std::string tokenId, int amount);
    void AddPreyToken(std::string tokenId, int amount);

    ENGINE_DECLARE_FIELDS(LureSystem)

protected:
    Engine::Task<> InitImpl() override;

private:
    Model::IPlayerModel& Player() const;
    IConnectionSystem& Connection() const;
    IPlayerSystem& PlayerSystem() const;
    std::shared_ptr<ILureModel> OwnedLure(const std::string& preyId) const;
    void SendMoney(::Currency currency, int amount, const std::string* externalId);

    std::shared_ptr<IConnectionSystem> connectionSystem;
    std::shared_ptr<Model::IPlayerModel> playerModel;
    std::shared_ptr<IRewardSystem> rewardSystem;
    std::shared_ptr<ILocationSystem> locationSystem;
    std::shared_ptr<IContentSystem> contentSystem;
};

} // namespace Tarsk::Systems
