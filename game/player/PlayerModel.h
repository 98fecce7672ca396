/*
 * Keeps the player's state in shared observable holders and declares the signals that report
 * balance changes. The getters hand out the same holders that the changing methods write to, so a
 * screen that binds once sees later changes without asking again. The holders are created with the
 * object and stay the same; only their contents change. The model dispatches none of the signals
 * itself: PlayerSystem does so after it has changed a balance here.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/context/Signal.h"
#include "game/player/IPlayerModel.h"
#include "mvvm/mvvm/ModifiableDictionary.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Model {

// A wallet or token balance changed: kind, token id ("" for soft and hard currency), new amount.
class PlayerCurrencyAmountChanged : public Code::Signals::Signal<::Currency, std::string, int> {};
// Token id, new amount.
class PlayerPreyTokenAmountChanged : public Code::Signals::Signal<std::string, int> {};
// Has the same arguments as the prey token signal, but as a type of its own it cannot be passed
// where the other is expected.
class PlayerWeaponTokenAmountChanged : public Code::Signals::Signal<std::string, int> {};
// Experience gained by a claim.
class XpGainedSignal : public Code::Signals::Signal<int> {};

// The model validates nothing: ids are used unchecked and amounts may go below zero; additions stop
// at the 32-bit bounds.
class PlayerModel : public IPlayerModel {
public:
    // Holds an empty pointer until a lure is equipped, so readers must test the value before using
    // it.
    Observable<LurePtr> EquippedLure() const override { return equippedLure; }
    Observable<std::shared_ptr<WeaponModel>> EquippedWeapon() const override { return equippedWeapon; }
    Observable<int> SoftCurrency() const override { return softCurrency; }
    Observable<int> HardCurrency() const override { return hardCurrency; }
    Observable<int> PlayerLevel() const override { return playerLevel; }
    Observable<int> CurrentLevelXp() const override { return currentLevelXp; }
    Observable<int> NextLevelXp() const override { return nextLevelXp; }
    Observable<std::int64_t> Id() const override { return id; }
    // Without a value until a login reply or ChangeName sets one, which tells a name not yet
    // loaded from an empty one.
    Observable<std::optional<std::string>> Name() const override { return name; }
    Observable<std::optional<std::string>> Avatar() const override { return avatar; }
    Observable<RecordPtr> CrossPreyRecord() const override { return crossPreyRecord; }
    ObservableDictionary<std::string, LurePtr> Lures() const override { return lures; }
    ObservableDictionary<std::string, std::shared_ptr<Systems::IPreyTokenModel>> PreyTokens() const override {
        return preyTokens;
    }
    ObservableDictionary<std::string, std::shared_ptr<Systems::IWeaponTokenModel>>
    WeaponTokens() const override {
        return weaponTokens;
    }
    ObservableDictionary<std::string, RecordPtr> PreyRecords() const override { return preyRecords; }
    ObservableDictionary<::Buff, std::shared_ptr<Systems::IBuffModel>> Buffs() const override {
        return buffs;
    }
    ObservableDictionary<std::string, std::shared_ptr<IWeaponModel>> Weapons() const override {
        return weapons;
    }
    ObservableDictionary<std::string, std::shared_ptr<const Systems::VanityItemModel>>
    VanityItems() const override {
        return vanityItems;
    }

    // An id without a lure model unequips the current lure, because the lookup then gives an empty
    // pointer.
    void ChangeLure(const std::string& lureId) override { equippedLure->Setup((*lures)[lureId]); }
    void ChangeWeapon(const WeaponContent& weapon) override;
    void ChangeName(const std::string& newName) override { name->Setup(newName); }
    void ChangeAvatar(const std::string& avatarId) override { avatar->Setup(avatarId); }
    void AddSoftCurrency(int softCurrencyValue) override;
    // Level and next-level xp come with the backend's level-up record.
    void AddXp(int xpValue) override;
    void AddHardCurrency(int hardCurrencyValue) override;
    void AddLure(const std::string& preyId, int amount) override;
    // Replaces a model already held under the same id; the new one is built from the content alone
    // and takes over nothing from the old.
    void AddWeapon(std::shared_ptr<const WeaponContent> weapon) override;
    // Returns true whether the token was new or already held. PlayerSystem reads the result to
    // decide whether to send its signals.
    bool AddPreyToken(const std::string& preyId, int amount) override;
    bool AddWeaponToken(const std::string& identifier, int amount) override;
    void Update(const ::PlayerLevelInfo& info) override;
    void Update(const ::LevelUpInfo& info) override;
    // Overwrites the record without a score comparison; the caller decides when it applies.
    void UpdateCrossPreyRecord(const ::HuntedPreyScore& model) override;
    void UpdatePreyRecord(const ::HuntedPreyScore& model) override;
    // Gives every buff kind and weapon of the content a fresh model, replacing any there.
    void
    SetContent(const std::shared_ptr<const ::Tarsk::Content::Model::ContentModel>& contentModel) override;
    // Changes this one kind and leaves the flags of the others alone. A kind without a model is
    // ignored.
    void SetBuffEquipped(::Buff buff, bool isEquipped) override;
    // Unlike lures and tokens, a missing buff is not created here, because its model is built from
    // content. The amount is then dropped.
    void AddBuff(::Buff buff, int amount) override;
    // An item already owned keeps its first type.
    void AddVanityItem(const std::string& itemId, ::VanityItemType type) override;

    // Empty when the prey has no record yet.
    RecordPtr GetBestHunt(const std::string& preyId) const override { return (*preyRecords)[preyId]; }
    // Empty when the player has no model for that weapon, so callers must test the result.
    std::shared_ptr<IWeaponModel> GetWeaponModel(const std::string& identifier) const override {
        return (*weapons)[identifier];
    }
    LurePtr GetLureModel(const std::string& identifier) const override { return (*lures)[identifier]; }
    int GetPlayerLevel() const override { return playerLevel->Value(); }
    int GetSoftCurrencyAmount() const override { return softCurrency->Value(); }
    int GetHardCurrencyAmount() const override { return hardCurrency->Value(); }
    // A missing id and a token that is not held both count as 0.
    int GetPreyTokenAmount(const std::optional<std::string>& identifier) const override;
    int GetWeaponTokenAmount(const std::optional<std::string>& identifier) const override;
    std::vector<std::string> GetAvatarVanityItemIds() const override;

    // The full load from the sign-in reply. Lures and tokens the reply does not list stay; prey
    // records are rebuilt from it alone. Buff kinds and weapons without a model are skipped.
    void Update(const ::LoginReply& reply);

private:
    // Holders are shared pointers so that a binding obtained from a getter stays valid even if the
    // model is destroyed first.
    template <class T> using Value = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    template <class K, class V> using Dictionary = std::shared_ptr<ZEV::MVVM::ModifiableDictionary<K, V>>;
    // Without an argument the holder starts from a value-initialised T: zero for numbers, empty
    // for pointers and optionals.
    template <class T> static Value<T> MakeValue(T initial = T{}) {
        return std::make_shared<ZEV::MVVM::ModifiableValue<T>>(std::move(initial));
    }
    template <class K, class V> static Dictionary<K, V> MakeDictionary() {
        return std::make_shared<ZEV::MVVM::ModifiableDictionary<K, V>>();
    }

    // Points to the same object as the entry in lures, not to a copy. If that entry is replaced,
    // this value stays on the old object until it is set again.
    Value<LurePtr> equippedLure = MakeValue<LurePtr>();
    // Typed as the concrete class while the dictionary stores the interface, hence the cast in
    // ChangeWeapon.
    Value<std::shared_ptr<WeaponModel>> equippedWeapon = MakeValue<std::shared_ptr<WeaponModel>>();
    Value<int> softCurrency = MakeValue(0);
    Value<int> playerLevel = MakeValue(0);
    // Does not roll over at nextLevelXp: 90 of 100 plus a gain of 30 reads 120 until a
    // PlayerLevelInfo sets the values anew.
    Value<int> currentLevelXp = MakeValue(0);
    Value<int> nextLevelXp = MakeValue(0);
    Value<int> hardCurrency = MakeValue(0);
    // The type is spelled out because a plain 0 would deduce int and produce a holder of the wrong
    // type.
    Value<std::int64_t> id = MakeValue<std::int64_t>(0);
    Value<std::optional<std::string>> name = MakeValue<std::optional<std::string>>();
    Value<std::optional<std::string>> avatar = MakeValue<std::optional<std::string>>();
    // Keyed by prey id, which also serves as the lure's identifier.
    Dictionary<std::string, LurePtr> lures = MakeDictionary<std::string, LurePtr>();
    // Keyed by the external id of the currency entry, as are the weapon tokens.
    Dictionary<std::string, std::shared_ptr<Systems::IPreyTokenModel>> preyTokens =
        MakeDictionary<std::string, std::shared_ptr<Systems::IPreyTokenModel>>();
    Dictionary<std::string, std::shared_ptr<Systems::IWeaponTokenModel>> weaponTokens =
        MakeDictionary<std::string, std::shared_ptr<Systems::IWeaponTokenModel>>();
    Dictionary<std::string, RecordPtr> preyRecords = MakeDictionary<std::string, RecordPtr>();
    // Chosen from preyRecords at login; after that only UpdateCrossPreyRecord moves it, so later
    // changes to preyRecords do not show here.
    Value<RecordPtr> crossPreyRecord = MakeValue<RecordPtr>();
    Dictionary<std::string, std::shared_ptr<IWeaponModel>> weapons =
        MakeDictionary<std::string, std::shared_ptr<IWeaponModel>>();
    // Entries are created by SetContent alone; the other methods only alter models that are
    // present.
    Dictionary<::Buff, std::shared_ptr<Systems::IBuffModel>> buffs =
        MakeDictionary<::Buff, std::shared_ptr<Systems::IBuffModel>>();
    Dictionary<std::string, std::shared_ptr<const Systems::VanityItemModel>> vanityItems =
        MakeDictionary<std::string, std::shared_ptr<const Systems::VanityItemModel>>();
};

} // namespace Tarsk::Model
