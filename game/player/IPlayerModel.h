/*
 * Sets the contract between code that changes the player's state and code that shows or reads it.
 * State can be read in two ways: through observables, for code that follows a value, and through
 * plain Get calls, for a single look. Changes arrive as single operations or as wire records
 * passed to the Update methods. Buff, lure and weapon entries are models with state of their own,
 * so a reader may have to watch the entry as well as the dictionary that holds it.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/content/ContentModel.h"
#include "game/player/HuntedPreyModel.h"
#include "game/player/IBuffModel.h"
#include "game/player/ILureModel.h"
#include "game/player/IPreyTokenModel.h"
#include "game/player/IWeaponModel.h"
#include "game/player/IWeaponTokenModel.h"
#include "game/player/VanityItemModel.h"
#include "messages/MessagesFwd.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::Model {

// Named here just as a shared_ptr's type argument, for which a declaration is enough; code that
// uses the equipped weapon's members needs the full definition.
class WeaponModel;

// What the signed-in player owns and where the player stands. Every value is observable; only the
// operations below change them. Dictionary values are shared models, compared by identity.
class IPlayerModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    // The map as a whole is the observed value. The amount of a buff inside it has its own
    // observable, IBuffModel::Amount. The map's order matters to callers: BuffSystemBase consumes
    // buffs in that order.
    template <class K, class V> using ObservableDictionary = Observable<Engine::OrderedMap<K, V>>;
    using LurePtr = std::shared_ptr<Systems::ILureModel>;
    using RecordPtr = std::shared_ptr<const Systems::HuntedPreyModel>;
    using WeaponContent = ::Tarsk::Content::Model::Weapons::WeaponContentModel;

    virtual ~IPlayerModel() = default;

    virtual Observable<LurePtr> EquippedLure() const = 0;
    // Gives the concrete WeaponModel, whereas Weapons and GetWeaponModel give the IWeaponModel
    // interface.
    virtual Observable<std::shared_ptr<WeaponModel>> EquippedWeapon() const = 0;
    virtual Observable<int> SoftCurrency() const = 0;
    virtual Observable<int> HardCurrency() const = 0;
    virtual Observable<int> PlayerLevel() const = 0;
    virtual Observable<int> CurrentLevelXp() const = 0;
    virtual Observable<int> NextLevelXp() const = 0;
    // 64 bits wide; storing it in an int could cut it off.
    virtual Observable<std::int64_t> Id() const = 0;
    virtual Observable<std::optional<std::string>> Name() const = 0;
    virtual Observable<std::optional<std::string>> Avatar() const = 0;
    // HuntedPreyModel has no setters and is shared as const, so a new result has to come as
    // another pointer, not as changed fields.
    virtual Observable<RecordPtr> CrossPreyRecord() const = 0;
    virtual ObservableDictionary<std::string, LurePtr> Lures() const = 0;
    virtual ObservableDictionary<std::string, std::shared_ptr<Systems::IPreyTokenModel>>
    PreyTokens() const = 0;
    virtual ObservableDictionary<std::string, std::shared_ptr<Systems::IWeaponTokenModel>>
    WeaponTokens() const = 0;
    virtual ObservableDictionary<std::string, RecordPtr> PreyRecords() const = 0;
    virtual ObservableDictionary<::Buff, std::shared_ptr<Systems::IBuffModel>> Buffs() const = 0;
    virtual ObservableDictionary<std::string, std::shared_ptr<IWeaponModel>> Weapons() const = 0;
    virtual ObservableDictionary<std::string, std::shared_ptr<const Systems::VanityItemModel>>
    VanityItems() const = 0;

    virtual void ChangeLure(const std::string& lureId) = 0;
    // The reference passes no ownership, unlike the shared pointer of AddWeapon.
    virtual void ChangeWeapon(const WeaponContent& weapon) = 0;
    virtual void ChangeName(const std::string& newName) = 0;
    virtual void ChangeAvatar(const std::string& avatarId) = 0;
    virtual void AddSoftCurrency(int softCurrencyValue) = 0;
    virtual void AddXp(int xpValue) = 0;
    virtual void AddHardCurrency(int hardCurrencyValue) = 0;
    virtual void AddLure(const std::string& preyId, int amount) = 0;
    // The content pointer shares the content model's ownership.
    virtual void AddWeapon(std::shared_ptr<const WeaponContent> weapon) = 0;
    // IPlayerSystem's method of the same name returns nothing, so a caller that needs this result
    // has to ask the model.
    virtual bool AddPreyToken(const std::string& preyId, int amount) = 0;
    virtual bool AddWeaponToken(const std::string& identifier, int amount) = 0;
    virtual void Update(const ::PlayerLevelInfo& info) = 0;
    virtual void Update(const ::LevelUpInfo& info) = 0;
    // Takes the same message type as UpdatePreyRecord, so the compiler cannot catch a record
    // passed to the wrong one of the two.
    virtual void UpdateCrossPreyRecord(const ::HuntedPreyScore& model) = 0;
    virtual void UpdatePreyRecord(const ::HuntedPreyScore& model) = 0;
    virtual void
    SetContent(const std::shared_ptr<const ::Tarsk::Content::Model::ContentModel>& contentModel) = 0;
    virtual void SetBuffEquipped(::Buff buff, bool isEquipped) = 0;
    virtual void AddBuff(::Buff buff, int amount) = 0;
    virtual void AddVanityItem(const std::string& itemId, ::VanityItemType type) = 0;

    virtual RecordPtr GetBestHunt(const std::string& preyId) const = 0;
    virtual std::shared_ptr<IWeaponModel> GetWeaponModel(const std::string& identifier) const = 0;
    virtual LurePtr GetLureModel(const std::string& identifier) const = 0;
    virtual int GetPlayerLevel() const = 0;
    virtual int GetSoftCurrencyAmount() const = 0;
    virtual int GetHardCurrencyAmount() const = 0;
    // 0 for no id or no such token.
    virtual int GetPreyTokenAmount(const std::optional<std::string>& identifier) const = 0;
    virtual int GetWeaponTokenAmount(const std::optional<std::string>& identifier) const = 0;
    // The list is returned by value: items added later do not appear in a list already taken.
    virtual std::vector<std::string> GetAvatarVanityItemIds() const = 0;
};

} // namespace Tarsk::Model
