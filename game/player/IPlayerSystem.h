/*
 * Gives other systems one place to reach the player model and to change balances, name, avatar,
 * traits and records. Load hands in the model that Player returns, so it comes before the calls
 * that work on the player. Name and avatar changes are tasks, to be awaited, while the balance
 * calls return directly.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"
#include "game/player/IPlayerModel.h"
#include "game/player/LocationModel.h"
#include "game/player/PreyScoreModel.h"

namespace Tarsk::Systems {

// The context's holder of the player model: balances changed through it are also announced.
class IPlayerSystem : public virtual ISystem {
public:
    // None until Load.
    virtual std::shared_ptr<Model::IPlayerModel> Player() const = 0;
    // The model is shared, so other systems, such as a buff system, can be loaded with the same
    // one.
    virtual void Load(std::shared_ptr<Model::IPlayerModel> model) = 0;
    virtual Engine::Task<> ChangeName(std::string newName) = 0;
    // The task's result is a name, so the caller need not read it back from the model.
    virtual Engine::Task<std::string> RandomizeName() = 0;
    virtual Engine::Task<> ChangeAvatar(std::string newAvatarId) = 0;
    virtual void OpenProfile() = 0;
    virtual std::shared_ptr<Model::IWeaponModel>
    GetWeaponForLocation(const Model::LocationModel& location) const = 0;
    virtual std::shared_ptr<Model::IWeaponModel>
    GetWeaponForLocation(const std::string& identifier) const = 0;
    virtual std::shared_ptr<Model::IWeaponModel> GetWeaponModel(const std::string& identifier) const = 0;
    virtual void UnlockTrait(const std::string& weaponId, const std::string& traitId,
                             const std::string& preyId, float value) = 0;
    virtual int GetPlayerLevel() const = 0;
    virtual void UpdatePreyRecords(const Model::PreyScoreModel& preyScoreModel) = 0;
    virtual void AddSoftCurrency(int amount) = 0;
    virtual void AddHardCurrency(int amount) = 0;
    virtual void AddPreyToken(const std::string& tokenId, int amount) = 0;
    virtual void AddWeaponToken(const std::string& tokenId, int amount) = 0;
    virtual int GetWeaponTokenAmount(const std::optional<std::string>& tokenId) const = 0;
};

} // namespace Tarsk::Systems
