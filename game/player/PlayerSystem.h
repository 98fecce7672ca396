#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/context/PlayerLoadedSignal.h"
#include "game/context/System.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModel.h"

namespace Tarsk::Systems {

// Does everything locally; the metagame replaces the name, avatar and profile operations. The
// signals are optional: a system made without them changes the model and announces nothing.
class PlayerSystem : public System, public virtual IPlayerSystem {
public:
    PlayerSystem() = default;
    PlayerSystem(std::shared_ptr<Model::PlayerCurrencyAmountChanged> playerCurrencyAmountChanged,
                 std::shared_ptr<Model::PlayerPreyTokenAmountChanged> playerPreyTokenAmountChanged,
                 std::shared_ptr<Model::PlayerWeaponTokenAmountChanged> playerWeaponTokenAmountChanged,
                 std::shared_ptr<PlayerLoadedSignal> playerLoadedSignal);

    std::shared_ptr<Model::IPlayerModel> Player() const override { return player; }
    void Load(std::shared_ptr<Model::IPlayerModel> model) override;
    Engine::Task<> ChangeName(std::string newName) override;
    Engine::Task<std::string> RandomizeName() override;
    Engine::Task<> ChangeAvatar(std::string newAvatarId) override;
    void OpenProfile() override {}
    std::shared_ptr<Model::IWeaponModel>
    GetWeaponForLocation(const Model::LocationModel& location) const override;
    // The player's model of the weapon the content names as the location's default.
    std::shared_ptr<Model::IWeaponModel> GetWeaponForLocation(const std::string& identifier) const override;
    std::shared_ptr<Model::IWeaponModel> GetWeaponModel(const std::string& identifier) const override;
    void UnlockTrait(const std::string& weaponId, const std::string& traitId, const std::string& preyId,
                     float value) override;
    int GetPlayerLevel() const override { return player ? player->GetPlayerLevel() : 0; }
    // A high score and a cross record each get a record of their own.
    void UpdatePreyRecords(const Model::PreyScoreModel& preyScoreModel) override;
    // Announces (Sc, "", balance) even before Load, with balance 0.
    void AddSoftCurrency(int amount) override;
    void AddHardCurrency(int amount) override;
    // Announces the token's signal, then the currency signal, with the amount after the addition;
    // nothing before Load.
    void AddPreyToken(const std::string& tokenId, int amount) override;
    void AddWeaponToken(const std::string& tokenId, int amount) override;
    int GetWeaponTokenAmount(const std::optional<std::string>& tokenId) const override;

    std::shared_ptr<Systems::ILureModel> GetLureModel(const std::string& identifier) const {
        return player ? player->GetLureModel(identifier) : nullptr;
    }

private:
    std::shared_ptr<Model::PlayerCurrencyAmountChanged> playerCurrencyAmountChanged;
    std::shared_ptr<Model::PlayerPreyTokenAmountChanged> playerPreyTokenAmountChanged;
    std::shared_ptr<Model::PlayerWeaponTokenAmountChanged> playerWeaponTokenAmountChanged;
    std::shared_ptr<PlayerLoadedSignal> playerLoadedSignal;
    std::shared_ptr<Model::IPlayerModel> player;
};

} // namespace Tarsk::Systems
