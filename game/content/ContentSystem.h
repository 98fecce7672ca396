/*
 * Answers look-ups from one held content model, so LoadLocal or Load has to succeed before they
 * have anything to read. CreateImpl reads the manifest first; the two public tasks then bring in a
 * model, with LoadNotCached and SetContent as private steps, and ContentLoaded tells subscribers
 * that a new one is in place. The look-ups are const members, so they cannot replace the handle a
 * load has stored.
 */
#pragma once
// Obtains the content model (packed, downloaded whole, or patched from the packed one by a downloaded
// diff), holds it and answers the game's look-ups into it.
//
// A diff is applied on the main thread; the model is read on a worker thread, then stored, signalled
// (ContentLoadedSignal) and announced (ContentLoaded) on the main thread, so no reader sees Content
// change in the middle of a frame. A failed load leaves Content and the subscribers untouched.
#include <memory>
#include <vector>
#include <optional>
#include <string>

#include "game/content/ContentLoadedSignal.h"
#include "game/content/IContentSystem.h"
#include "game/content/Manifest.h"
#include "game/context/IWebRequestSystem.h"
#include "game/context/System.h"

namespace Tarsk::Systems {

// Virtual inheritance keeps a single IContentSystem subobject if another base or a derived class
// also inherits the interface virtually. It also rules out static_cast from the interface back to
// ContentSystem; that direction takes dynamic_cast.
class ContentSystem : public System, public virtual IContentSystem {
public:
    ContentSystem() = default;

    // Refers to the member itself, so the reference lasts no longer than the system and shows
    // later changes to the manifest; copy it to keep a fixed state.
    const ::Tarsk::Content::Manifest& LocalManifest() const { return manifest; }

    Engine::Event<>& ContentLoaded() override { return contentLoaded; }
    // Returned by value: a caller that keeps the handle across a later load goes on holding the
    // earlier model, so fetch it again after ContentLoaded.
    Shared<ContentRecords::ContentModel> Content() const override { return content; }
    // No token comes back, so the caller has to keep a modifier of its own to tell
    // RemoveContentModifier which one to take out.
    void AddContentModifier(ContentModifier modifier) override;
    void RemoveContentModifier(const ContentModifier& modifier) override;
    // The optional tells no model at all (nullopt) from an empty string. It is passed by value so
    // that the task can own its text while suspended; a reference could outlast the caller's
    // string.
    Engine::Task<> LoadLocal(std::optional<std::string> model) override;
    // The three arguments share one type, so swapped ones still compile: the order is URL, model
    // hash, patch id. They are by value for the same reason as in LoadLocal.
    Engine::Task<> Load(std::string currentHttpUrl, std::string loginReplyModelHash,
                        std::string loginReplyModelPatchId) override;

    std::optional<std::string> GetStartingLocation() const override;
    std::optional<std::string> GetPreyLocationIdentifier(const std::string& identifier) const override;
    // An int has no empty state, so the type alone cannot mark a miss, unlike the optional
    // look-ups around it.
    int GetLocationUnlockLevel(const std::string& identifier) const override;
    std::optional<std::string> GetLocationDefaultWeapon(const std::string& identifier) const override;
    Shared<ContentRecords::Animals::PreyContentModel>
    GetPreyContentModel(const std::string& identifier) const override;
    Shared<ContentRecords::Weapons::WeaponContentModel>
    GetWeaponContentModel(const std::string& identifier) const override;
    Shared<ContentRecords::Mocks::BuffContentModel>
    GetBuffContentModel(const std::string& identifier) const override;
    // Carries no override, unlike the overload by identifier, so code that holds only an
    // IContentSystem should not count on it.
    Shared<ContentRecords::Mocks::BuffContentModel> GetBuffContentModel(::Buff buffType) const;
    Shared<ContentRecords::Animals::PreyTokenContentModel>
    GetPreyTokenContentModel(const std::string& identifier) const override;
    Shared<ContentRecords::Weapons::WeaponTokenContentModel>
    GetWeaponTokenContentModel(const std::string& identifier) const override;
    Shared<ContentRecords::Weapons::WeaponTokenContentModel>
    GetWeaponTokenContentModelByWeapon(const std::string& identifier) const override;
    Shared<ContentRecords::Weapons::WeaponTokenContentModel>
    GetWeaponTokenContentModelByLocation(const std::string& identifier) const override;
    Shared<ContentRecords::Items::BoosterContentModel>
    GetBoosterContentModel(const std::string& identifier) const override;
    std::vector<Shared<ContentRecords::Animals::PreyContentModel>>
    GetPreyContentModelsByLocation(const std::string& identifier) const override;
    std::vector<Shared<ContentRecords::Weapons::WeaponContentModel>>
    GetWeaponContentModelsByLocation(const std::string& identifier) const override;
    Shared<ContentRecords::Animals::PreyContentModel>
    GetPreyContentModelByPreyToken(const std::string& identifier) const override;
    Shared<ContentRecords::Weapons::WeaponContentModel>
    GetWeaponContentModelByWeaponToken(const std::string& identifier) const override;
    int GetWeaponTraitIndex(const std::string& weaponId, const std::string& traitId) const override;
    // Takes the record by reference, so a caller with a Shared handle has to rule out null before
    // dereferencing it.
    int GetWeaponTraitIndex(const ContentRecords::Weapons::WeaponContentModel& weapon,
                            const std::string& traitId) const override;
    Shared<ContentRecords::Locations::LocationContentModel>
    GetLocationContentModel(const std::string& identifier) const override;
    Shared<ContentRecords::Locations::ProgressLocationContentModel>
    GetProgressLocationContentModel(const std::string& identifier) const override;
    Shared<ContentRecords::Player::UnlockFeatureCriteriaContentModel>
    GetUnlockFeatureCriteriaContentModel(FeatureType type) const override;
    std::string GetPreySmallIconAssetName(const std::string& identifier) const override;
    std::string GetWeaponSmallIconAssetName(const std::string& identifier) const override;
    std::string GetBuffSmallIconAssetName(const std::string& identifier) const override;
    int GetLevelXp(int level) const override;
    int GetLureUpgradeXpReward(const std::string& identifier, int level) const override;
    int GetLureUpgradeXpReward(const Shared<ContentRecords::Animals::PreyContentModel>& prey,
                               int level) const override;
    Shared<ContentRecords::LureLevelContentModel> GetLureLevelContentModel(const std::string& identifier,
                                                                           int level) const override;
    Shared<ContentRecords::LureLevelContentModel>
    GetLureLevelContentModel(const Shared<ContentRecords::Animals::PreyContentModel>& prey,
                             int level) const override;
    Shared<ContentRecords::Weapons::WeaponTraitContentModel>
    GetWeaponTraitContentModel(const std::string& weaponId, const std::string& traitId) const override;
    int GetWeaponTraitUnlockLevel(const std::string& weaponId, const std::string& traitId) const override;
    int GetFeatureUnlockLevel(FeatureType type) const override;
    // Declaring this override hides the interface's other overloads of the name; the
    // using-declaration after it makes them callable on a ContentSystem again.
    Shared<ContentRecords::Vanity::VanityItemContentModel>
    GetVanityItemContentModel(const std::string& id) const override;
    using IContentSystem::GetVanityItemContentModel;
    Shared<ContentRecords::Tooltips::TooltipContentModel>
    GetTooltipContentModel(const std::string& id) const override;
    Shared<ContentRecords::Events::EventContentModel>
    GetEventContentModel(const std::string& contentId) const override;
    std::optional<std::string>
    GetRewardDescription(ContentRecords::Enums::RewardSource source) const override;
    int GetVisibleLureLevels() const override;
    std::optional<std::string> GetSinglePriceIconPath(const ::Tarsk::SinglePriceModel& price) const override;

protected:
    // Reads the manifest; a missing one is an empty manifest.
    void CreateImpl(const std::shared_ptr<IContext>& context) override;

private:
    Engine::Task<> LoadNotCached(std::string httpUrl, std::string targetHash, std::string patch);
    // With a cached model, json is a patch against it.
    Engine::Task<> SetContent(std::optional<std::string> json, std::optional<std::string> cachedModel);
    std::shared_ptr<IWebRequestSystem> WebRequests();

    Engine::Event<> contentLoaded;
    ::Tarsk::Content::Manifest manifest;
    // Replace this handle whole rather than editing the model behind it, since callers of
    // Content() may still hold that same model.
    Shared<ContentRecords::ContentModel> content;
    std::shared_ptr<IWebRequestSystem> webRequests;
    std::vector<ContentModifier> modifiers;
};

} // namespace Tarsk::Systems
