/*
 * Forwards player operations to the loaded model and announces new balances through signals.
 * Before Load supplies a model, changes have no effect and lookups give an empty pointer or 0. For
 * balances the order is fixed: change the model, read the amount back, then dispatch, so that
 * listeners find the model already updated. Each signal is optional and is tested before use.
 */
#include "game/player/PlayerSystem.h"

#include "game/content/IContentSystem.h"
#include "game/context/IContext.h"
#include "game/player/PreyScoreModelExtensions.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

PlayerSystem::PlayerSystem(
    std::shared_ptr<Model::PlayerCurrencyAmountChanged> playerCurrencyAmountChanged,
    std::shared_ptr<Model::PlayerPreyTokenAmountChanged> playerPreyTokenAmountChanged,
    std::shared_ptr<Model::PlayerWeaponTokenAmountChanged> playerWeaponTokenAmountChanged,
    std::shared_ptr<PlayerLoadedSignal> playerLoadedSignal)
    : playerCurrencyAmountChanged(std::move(playerCurrencyAmountChanged)),
      playerPreyTokenAmountChanged(std::move(playerPreyTokenAmountChanged)),
      playerWeaponTokenAmountChanged(std::move(playerWeaponTokenAmountChanged)),
      playerLoadedSignal(std::move(playerLoadedSignal)) {}

void PlayerSystem::Load(std::shared_ptr<Model::IPlayerModel> model) {
    // The model is stored before the signal goes out, so listeners can already use it through this
    // system.
    player = std::move(model);
    if (playerLoadedSignal) playerLoadedSignal->Dispatch();
}

Engine::Task<> PlayerSystem::ChangeName(std::string newName) {
    if (player) player->ChangeName(newName);
    // The change has been made by the time this returns; the completed task only satisfies the
    // asynchronous signature.
    return Engine::Task<>::CompletedTask();
}

Engine::Task<std::string> PlayerSystem::RandomizeName() {
    return Engine::Task<std::string>::FromResult(std::string());
}

Engine::Task<> PlayerSystem::ChangeAvatar(std::string newAvatarId) {
    if (player) player->ChangeAvatar(newAvatarId);
    return Engine::Task<>::CompletedTask();
}

std::shared_ptr<Model::IWeaponModel>
PlayerSystem::GetWeaponForLocation(const Model::LocationModel& location) const {
    return GetWeaponForLocation(location.Identifier());
}

// Gives the default weapon that the content names for the location, as the player's own model of
// it, not the weapon now equipped. The result is empty without a player, context or content
// system, when the location names no weapon, or when the player has no model for it.
std::shared_ptr<Model::IWeaponModel> PlayerSystem::GetWeaponForLocation(const std::string& identifier) const {
    if (!player) return nullptr;
    const auto context = Context();
    const auto content = context ? context->Get<IContentSystem>() : nullptr;
    if (!content) return nullptr;
    const auto weaponId = content->GetLocationDefaultWeapon(identifier);
    return weaponId ? player->GetWeaponModel(*weaponId) : nullptr;
}

std::shared_ptr<Model::IWeaponModel> PlayerSystem::GetWeaponModel(const std::string& identifier) const {
    return player ? player->GetWeaponModel(identifier) : nullptr;
}

void PlayerSystem::UnlockTrait(const std::string& weaponId, const std::string& traitId,
                               const std::string& preyId, float value) {
    if (!player) return;
    // A weapon the player has no model for is ignored.
    if (const auto weapon = player->GetWeaponModel(weaponId)) weapon->UnlockTrait(traitId, preyId, value);
}

void PlayerSystem::UpdatePreyRecords(const Model::PreyScoreModel& preyScoreModel) {
    if (!player) return;
    // The two tests are independent: a score that is both a high score and a cross record updates
    // both. This is where the decision is made, because the model replaces records without
    // comparing them.
    if (preyScoreModel.IsHighscore())
        player->UpdatePreyRecord(Model::PreyScoreModelExtensions::GetHuntedPreyScore(preyScoreModel));
    if (preyScoreModel.IsCross())
        player->UpdateCrossPreyRecord(Model::PreyScoreModelExtensions::GetHuntedPreyScore(preyScoreModel));
}

void PlayerSystem::AddSoftCurrency(int amount) {
    int balance = 0;
    if (player) {
        player->AddSoftCurrency(amount);
        // The balance is read back, not computed, because the addition saturates: 2147483600 plus
        // 100 is reported as 2147483647.
        balance = player->GetSoftCurrencyAmount();
    }
    // Sent even without a player, then with a balance of 0, whereas the token methods below stay
    // silent in that case.
    if (playerCurrencyAmountChanged) playerCurrencyAmountChanged->Dispatch(::SC, std::string(), balance);
}

void PlayerSystem::AddHardCurrency(int amount) {
    int balance = 0;
    if (player) {
        player->AddHardCurrency(amount);
        balance = player->GetHardCurrencyAmount();
    }
    if (playerCurrencyAmountChanged) playerCurrencyAmountChanged->Dispatch(::HC, std::string(), balance);
}

void PlayerSystem::AddPreyToken(const std::string& tokenId, int amount) {
    // The player test comes first, so the model is not called through an empty pointer. Without a
    // successful change no signal is sent.
    if (!player || !player->AddPreyToken(tokenId, amount)) return;
    const int newAmount = player->GetPreyTokenAmount(tokenId);
    // Two signals carry the same new amount: first the one for prey tokens alone, then the general
    // one, which adds the currency kind. A listener attached to both is called twice per change.
    if (playerPreyTokenAmountChanged) playerPreyTokenAmountChanged->Dispatch(tokenId, newAmount);
    if (playerCurrencyAmountChanged) playerCurrencyAmountChanged->Dispatch(::PREY_TOKEN, tokenId, newAmount);
}

void PlayerSystem::AddWeaponToken(const std::string& tokenId, int amount) {
    if (!player || !player->AddWeaponToken(tokenId, amount)) return;
    // Read after the change, so the signals report the total held and not the amount added: 4 held
    // plus 3 added reports 7.
    const int newAmount = player->GetWeaponTokenAmount(tokenId);
    if (playerWeaponTokenAmountChanged) playerWeaponTokenAmountChanged->Dispatch(tokenId, newAmount);
    if (playerCurrencyAmountChanged)
        playerCurrencyAmountChanged->Dispatch(::WEAPON_TOKEN, tokenId, newAmount);
}

int PlayerSystem::GetWeaponTokenAmount(const std::optional<std::string>& tokenId) const {
    if (!tokenId || !player) return 0;
    return player->GetWeaponTokenAmount(tokenId);
}

} // namespace Tarsk::Systems
