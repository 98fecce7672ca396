#pragma once
// The content model of the game and the look-ups into it. Records are handed out as shared pointers
// that own the whole model they belong to, so a record kept across a reload stays valid. A look-up
// into a missing entry, a missing dictionary or a model not loaded yet answers none (an empty pointer,
// std::nullopt), 0, -1 or "" as its comment says.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/content/ContentModel.h"
#include "game/context/ISystem.h"
#include "game/player/SinglePriceModel.h"

namespace Tarsk::Systems {

namespace ContentRecords = ::Tarsk::Content::Model;

class IContentSystem : public virtual ISystem {
public:
    template <class T> using Shared = std::shared_ptr<const T>;
    using FeatureType = ContentRecords::Player::ProgressContentModel::FeatureType;

    // Raised on the main thread after each new model is set and its signal dispatched.
    virtual Engine::Event<>& ContentLoaded() = 0;
    // None until the first load ends.
    virtual Shared<ContentRecords::ContentModel> Content() const = 0;
    // Functions that edit each freshly read model on the main thread, in order of addition, before it
    // is stored and announced, so every reader sees the edited model. An equal function is added once.
    using ContentModifier = Engine::Delegate<ContentRecords::ContentModel&>;
    virtual void AddContentModifier(ContentModifier modifier) = 0;
    virtual void RemoveContentModifier(const ContentModifier& modifier) = 0;
    // Reads the text, or the packed model when it is none or empty.
    virtual Engine::Task<> LoadLocal(std::optional<std::string> model) = 0;
    // Downloads the model the backend names (by a diff against the packed model when the manifest has
    // its hash). The base address ends in "/".
    virtual Engine::Task<> Load(std::string currentHttpUrl, std::string loginReplyModelHash,
                                std::string loginReplyModelPatchId) = 0;

    virtual std::optional<std::string> GetStartingLocation() const = 0;
    virtual std::optional<std::string> GetPreyLocationIdentifier(const std::string& identifier) const = 0;
    // -1 without an entry.
    virtual int GetLocationUnlockLevel(const std::string& identifier) const = 0;
    virtual std::optional<std::string> GetLocationDefaultWeapon(const std::string& identifier) const = 0;
    virtual Shared<ContentRecords::Animals::PreyContentModel>
    GetPreyContentModel(const std::string& identifier) const = 0;
    virtual Shared<ContentRecords::Weapons::WeaponContentModel>
    GetWeaponContentModel(const std::string& identifier) const = 0;
    // The text is a value name exactly as written ("Radar") or a number; any other text throws
    // ArgumentException "Requested value '{0}' was not found.".
    virtual Shared<ContentRecords::Mocks::BuffContentModel>
    GetBuffContentModel(const std::string& identifier) const = 0;
    virtual Shared<ContentRecords::Animals::PreyTokenContentModel>
    GetPreyTokenContentModel(const std::string& identifier) const = 0;
    virtual Shared<ContentRecords::Weapons::WeaponTokenContentModel>
    GetWeaponTokenContentModel(const std::string& identifier) const = 0;
    virtual Shared<ContentRecords::Weapons::WeaponTokenContentModel>
    GetWeaponTokenContentModelByWeapon(const std::string& identifier) const = 0;
    virtual Shared<ContentRecords::Weapons::WeaponTokenContentModel>
    GetWeaponTokenContentModelByLocation(const std::string& identifier) const = 0;
    virtual Shared<ContentRecords::Items::BoosterContentModel>
    GetBoosterContentModel(const std::string& identifier) const = 0;
    // In dictionary order.
    virtual std::vector<Shared<ContentRecords::Animals::PreyContentModel>>
    GetPreyContentModelsByLocation(const std::string& identifier) const = 0;
    // The weapons of the location's prey, each once, in the order first met.
    virtual std::vector<Shared<ContentRecords::Weapons::WeaponContentModel>>
    GetWeaponContentModelsByLocation(const std::string& identifier) const = 0;
    // Of several, the last in dictionary order.
    virtual Shared<ContentRecords::Animals::PreyContentModel>
    GetPreyContentModelByPreyToken(const std::string& identifier) const = 0;
    virtual Shared<ContentRecords::Weapons::WeaponContentModel>
    GetWeaponContentModelByWeaponToken(const std::string& identifier) const = 0;
    // -1 when there is none.
    virtual int GetWeaponTraitIndex(const std::string& weaponId, const std::string& traitId) const = 0;
    virtual int GetWeaponTraitIndex(const ContentRecords::Weapons::WeaponContentModel& weapon,
                                    const std::string& traitId) const = 0;
    virtual Shared<ContentRecords::Locations::LocationContentModel>
    GetLocationContentModel(const std::string& identifier) const = 0;
    virtual Shared<ContentRecords::Locations::ProgressLocationContentModel>
    GetProgressLocationContentModel(const std::string& identifier) const = 0;
    virtual Shared<ContentRecords::Player::UnlockFeatureCriteriaContentModel>
    GetUnlockFeatureCriteriaContentModel(FeatureType type) const = 0;
    // "" when missing.
    virtual std::string GetPreySmallIconAssetName(const std::string& identifier) const = 0;
    virtual std::string GetWeaponSmallIconAssetName(const std::string& identifier) const = 0;
    virtual std::string GetBuffSmallIconAssetName(const std::string& identifier) const = 0;
    // 0 past the list and for a negative level.
    virtual int GetLevelXp(int level) const = 0;
    virtual int GetLureUpgradeXpReward(const std::string& identifier, int level) const = 0;
    virtual int GetLureUpgradeXpReward(const Shared<ContentRecords::Animals::PreyContentModel>& prey,
                                       int level) const = 0;
    // Below 1 a fresh default level; past the prey's list throws ArgumentOutOfRangeException.
    virtual Shared<ContentRecords::LureLevelContentModel>
    GetLureLevelContentModel(const std::string& identifier, int level) const = 0;
    virtual Shared<ContentRecords::LureLevelContentModel>
    GetLureLevelContentModel(const Shared<ContentRecords::Animals::PreyContentModel>& prey,
                             int level) const = 0;
    virtual Shared<ContentRecords::Weapons::WeaponTraitContentModel>
    GetWeaponTraitContentModel(const std::string& weaponId, const std::string& traitId) const = 0;
    // Throws KeyNotFoundException for a missing weapon or trait.
    virtual int GetWeaponTraitUnlockLevel(const std::string& weaponId, const std::string& traitId) const = 0;
    // 2147483647 without an entry.
    virtual int GetFeatureUnlockLevel(FeatureType type) const = 0;
    virtual Shared<ContentRecords::Vanity::VanityItemContentModel>
    GetVanityItemContentModel(const std::string& id) const = 0;
    // None unless the item is a T.
    template <class T> Shared<T> GetVanityItemContentModel(const std::string& id) const {
        return std::dynamic_pointer_cast<const T>(GetVanityItemContentModel(id));
    }
    virtual Shared<ContentRecords::Tooltips::TooltipContentModel>
    GetTooltipContentModel(const std::string& id) const = 0;
    virtual Shared<ContentRecords::Events::EventContentModel>
    GetEventContentModel(const std::string& contentId) const = 0;
    // "" without a model, settings or dictionary; none for a source the dictionary lacks.
    virtual std::optional<std::string>
    GetRewardDescription(ContentRecords::Enums::RewardSource source) const = 0;
    virtual int GetVisibleLureLevels() const = 0;
    // The silver or gold icon, a token's small icon (none when the token or its icon is missing), ""
    // for other currencies.
    virtual std::optional<std::string> GetSinglePriceIconPath(const ::Tarsk::SinglePriceModel& price) const = 0;
};

} // namespace Tarsk::Systems
