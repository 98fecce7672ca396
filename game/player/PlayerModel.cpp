/*
 * Applies content, the sign-in reply and later gains to the player's observable state. SetContent
 * has to run before the login Update, because the reply's buffs and weapons are written into
 * models that must already exist; entries without one are passed over. Lures, tokens, records and
 * vanity items are created on demand instead. Each balance change reads the current value, adds
 * with saturation and writes the result back through the observable holder, which informs its
 * listeners.
 */
#include "game/player/PlayerModel.h"

#include "core/base/SaturatingAdd.h"
#include "game/player/BuffModel.h"
#include "game/player/CurrencyItemExtensions.h"
#include "game/player/LureModel.h"
#include "game/player/PreyTokenModel.h"
#include "game/player/WeaponModel.h"
#include "game/player/WeaponTokenModel.h"
#include "messages/messages.pb.h"

namespace Tarsk::Model {

using ZEV::Base::SaturatingAdd;

// A weapon the dictionary does not hold leaves no weapon equipped, since the empty lookup result
// stays empty through the cast. A content without an id is looked up under the empty key.
void PlayerModel::ChangeWeapon(const WeaponContent& weapon) {
    equippedWeapon->Setup(std::dynamic_pointer_cast<WeaponModel>((*weapons)[weapon.id.value_or("")]));
}

// Saturation keeps a large gain from wrapping to a negative balance: 2147483647 plus 5 stays
// 2147483647. A negative value is subtracted without a check for zero.
void PlayerModel::AddSoftCurrency(int softCurrencyValue) {
    softCurrency->Setup(SaturatingAdd(softCurrency->Value(), softCurrencyValue));
}

void PlayerModel::AddXp(int xpValue) {
    currentLevelXp->Setup(SaturatingAdd(currentLevelXp->Value(), xpValue));
}

void PlayerModel::AddHardCurrency(int hardCurrencyValue) {
    hardCurrency->Setup(SaturatingAdd(hardCurrency->Value(), hardCurrencyValue));
}

void PlayerModel::AddLure(const std::string& preyId, int amount) {
    // A copy of the owning pointer: a listener of the amount may replace the dictionary's entry.
    const LurePtr lure = (*lures)[preyId];
    // A lure without a model gets one at level 1, whatever the amount, even 0. The early return
    // keeps the amount from being added a second time below.
    if (!lure) {
        ::Lure record;
        record.set_prey_id(preyId);
        record.set_level(1);
        record.set_amount(amount);
        lures->Set(preyId, std::make_shared<Systems::LureModel>(record));
        return;
    }
    const int newAmount = SaturatingAdd(lure->Amount()->Value(), amount);
    lure->ChangeAmount(newAmount);
    // A lure known at level 0 becomes usable with its first unit: amount 0 plus 3 gives amount 3
    // and level 1. A lure at level 2 keeps its level. The test uses the sum computed above, so a
    // listener that alters the amount meanwhile does not affect it.
    if (newAmount > 0 && lure->Level()->Value() == 0) lure->ChangeLevel(1);
}

void PlayerModel::AddWeapon(std::shared_ptr<const WeaponContent> weapon) {
    // The key must be read before the next line moves the pointer away. A weapon without an id is
    // filed under the empty key.
    const std::string key = weapon && weapon->id ? *weapon->id : std::string();
    weapons->Set(key, std::make_shared<WeaponModel>(std::move(weapon)));
}

bool PlayerModel::AddPreyToken(const std::string& preyId, int amount) {
    // A held token's model is changed in place, so pointers to it stay valid and the dictionary
    // itself is not written. A new token is added to the dictionary with the amount as its opening
    // balance.
    if (const auto token = (*preyTokens)[preyId])
        token->SetAmount(SaturatingAdd(token->Amount(), amount));
    else
        preyTokens->Set(preyId, std::make_shared<Systems::PreyTokenModel>(preyId, amount));
    return true;
}

bool PlayerModel::AddWeaponToken(const std::string& identifier, int amount) {
    if (const auto token = (*weaponTokens)[identifier])
        token->SetAmount(SaturatingAdd(token->Amount(), amount));
    else
        weaponTokens->Set(identifier, std::make_shared<Systems::WeaponTokenModel>(identifier, amount));
    return true;
}

// The values are set one after another, so a listener of the level can still read the xp values of
// the previous level.
void PlayerModel::Update(const ::PlayerLevelInfo& info) {
    playerLevel->Setup(info.level());
    currentLevelXp->Setup(info.current_level_xp());
    nextLevelXp->Setup(info.next_level_xp());
}

// Sets the level alone; both xp values stay as they are.
void PlayerModel::Update(const ::LevelUpInfo& info) { playerLevel->Setup(info.level()); }

void PlayerModel::UpdateCrossPreyRecord(const ::HuntedPreyScore& model) {
    crossPreyRecord->Setup(std::make_shared<const Systems::HuntedPreyModel>(model));
}

// Replaces the prey's record without comparing scores, so the caller must have established that
// the new one is better. The cross-prey record is not touched.
void PlayerModel::UpdatePreyRecord(const ::HuntedPreyScore& model) {
    preyRecords->Set(model.prey_id(), std::make_shared<const Systems::HuntedPreyModel>(model));
}

void PlayerModel::SetContent(
    const std::shared_ptr<const ::Tarsk::Content::Model::ContentModel>& contentModel) {
    if (!contentModel) return;
    if (contentModel->buffs)
        for (const auto& [kind, buff] : *contentModel->buffs)
            if (buff) buffs->Set(kind, std::make_shared<Systems::BuffModel>(buff));
    // Each weapon pointer points into the content's own map but shares ownership of the whole
    // content model, which therefore lives as long as one of these weapon models does. An equipped
    // weapon keeps its earlier model until ChangeWeapon is called again.
    for (const auto& [key, weapon] : contentModel->weapons)
        weapons->Set(
            key, std::make_shared<WeaponModel>(std::shared_ptr<const WeaponContent>(contentModel, &weapon)));
}

void PlayerModel::SetBuffEquipped(::Buff buff, bool isEquipped) {
    if (const auto model = (*buffs)[buff]) model->SetEquipped(isEquipped);
}

void PlayerModel::AddBuff(::Buff buff, int amount) {
    if (const auto model = (*buffs)[buff])
        model->ChangeAmount(SaturatingAdd(model->Amount()->Value(), amount));
}

void PlayerModel::AddVanityItem(const std::string& itemId, ::VanityItemType type) {
    if (vanityItems->ContainsKey(itemId)) return;
    vanityItems->Set(itemId, std::make_shared<const Systems::VanityItemModel>(itemId, type));
}

int PlayerModel::GetPreyTokenAmount(const std::optional<std::string>& identifier) const {
    if (!identifier) return 0;
    const auto& token = (*preyTokens)[*identifier];
    return token ? token->Amount() : 0;
}

int PlayerModel::GetWeaponTokenAmount(const std::optional<std::string>& identifier) const {
    if (!identifier) return 0;
    const auto& token = (*weaponTokens)[*identifier];
    return token ? token->Amount() : 0;
}

std::vector<std::string> PlayerModel::GetAvatarVanityItemIds() const {
    std::vector<std::string> ids;
    for (const auto& [key, item] : *vanityItems)
        if (item && item->Type() == ::AVATAR) ids.push_back(item->ItemId());
    return ids;
}

// The order of the steps matters: lures are stored before the equipped one is looked up, and both
// the equipped lure and the prey records are in place before the cross-prey record is chosen.
void PlayerModel::Update(const ::LoginReply& reply) {
    for (const auto& lure : reply.lures())
        lures->Set(lure.prey_id(), std::make_shared<Systems::LureModel>(lure));

    for (const auto& info : reply.buffs())
        if (const auto model = (*buffs)[info.type()]) model->Update(info);
    // This loop sets the flag and never clears it, so a kind missing from the list keeps the state
    // it had.
    for (const int kind : reply.equipped_buffs())
        if (const auto model = (*buffs)[static_cast<::Buff>(kind)]) model->SetEquipped(true);

    // Shares the model stored in the dictionary, so amount changes made there show here too. An id
    // that is not held equips no lure.
    equippedLure->Setup((*lures)[reply.equipped_lure()]);

    using Utils::CurrencyItemExtensions;
    softCurrency->Setup(CurrencyItemExtensions::GetFirstCurrencyAmount(reply.currencies(), ::SC));
    hardCurrency->Setup(CurrencyItemExtensions::GetFirstCurrencyAmount(reply.currencies(), ::HC));

    id->Setup(reply.info().player_id());
    name->Setup(reply.info().name());
    avatar->Setup(reply.info().avatar_id());

    Update(reply.levelinfo());

    // Listed tokens get new models, so a token pointer taken before the login no longer follows
    // the balance.
    for (const auto& item : reply.currencies())
        if (item.currency() == ::PREY_TOKEN)
            preyTokens->Set(item.external_id(),
                            std::make_shared<Systems::PreyTokenModel>(item.external_id(), item.amount()));
    for (const auto& item : reply.currencies())
        if (item.currency() == ::WEAPON_TOKEN)
            weaponTokens->Set(item.external_id(),
                              std::make_shared<Systems::WeaponTokenModel>(item.external_id(), item.amount()));

    preyRecords->Clear();
    for (const auto& record : reply.prey_records())
        preyRecords->Set(record.prey_id(), std::make_shared<const Systems::HuntedPreyModel>(record));

    for (const auto& item : reply.vanity_items())
        vanityItems->Set(item.item_id(),
                         std::make_shared<const Systems::VanityItemModel>(item.item_id(), item.type()));

    // The best over all prey; of equal scores the first listed. A player without records gets an
    // empty record of the equipped lure's prey, or of no prey at all.
    RecordPtr best;
    // Scores of 50, 80 and 80, met in that order, leave the second record chosen, because the
    // strict comparison rejects the third.
    for (const auto& [key, record] : *preyRecords)
        if (record && (!best || record->Score() > best->Score())) best = record;
    if (!best) {
        ::HuntedPreyScore empty;
        if (const auto& lure = equippedLure->Value()) empty.set_prey_id(lure->Id()->Value().value_or(""));
        best = std::make_shared<const Systems::HuntedPreyModel>(empty);
    }
    crossPreyRecord->Setup(best);

    for (const auto& info : reply.weapons())
        if (const auto weapon = (*weapons)[info.id()]) weapon->Update(info);
}

} // namespace Tarsk::Model
