#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/BaseObservable.h"
#include "engine/base/OrderedMap.h"
#include "game/player/IWeaponModel.h"

namespace Tarsk::Model {

// Trait values are summed and combined in single precision; the content's doubles are narrowed where
// they enter (an upgrade's value, a tier's maximum).
class WeaponModel : public ZEV::Base::BaseObservable, public IWeaponModel {
public:
    using TraitType = ::Tarsk::Content::Model::Weapons::WeaponTraitType;

    // The content pointer shares the content model's ownership, so a reload never frees the record
    // under the model. Without content the weapon has no traits to unlock and the content's own
    // values are not there to read (NullReferenceException).
    explicit WeaponModel(std::shared_ptr<const WeaponContent> content);

    const std::optional<std::string>& Id() const override { return Record().id; }
    float BaseDamage() const override { return Record().baseDamage; }
    float RoundsPerSecond() const override;
    float SecondsPerRound() const override;
    ::Tarsk::Content::Model::Weapons::ProjectileType ProjectileType() const override {
        return Record().projectileType;
    }
    ::Tarsk::Content::Model::Weapons::ImpactType ImpactType() const override { return Record().impactType; }
    ::Tarsk::Content::Model::Weapons::PostImpactBehaviourType PostImpactBehaviour() const override {
        return Record().postImpactBehaviour;
    }
    float TravelSpeed() const override { return Record().travelSpeed; }
    float Inaccuracy() const override { return Record().inaccuracy; }
    float DamageRadius() const override { return Record().damageRadius; }
    const std::optional<AssetBundleEntry>& Bundle() const override { return Record().bundle; }
    const std::optional<AssetBundleEntry>& CrosshairIcon() const override { return Record().crosshairIcon; }
    float Recoil() const override { return Record().recoil; }
    int BurstCount() const override { return Record().burstCount; }
    const std::optional<std::string>& NameId() const override { return Record().nameId; }
    const std::optional<std::string>& DescriptionId() const override { return Record().descriptionId; }
    ::Tarsk::Systems::MinigamePhase CurrentPhase() const override { return currentPhase; }
    float BasePhaseDamageModifier() const override { return basePhaseDamageModifier; }
    // 0 until the hunt sets a phase, since the base phase modifier starts at 0.
    float GetDamage(const std::string& preyId, PreyTags preyTags, bool hitWeakPoint,
                    float preySpecificWeakPointModifier) const override;
    float GetDamageWithTraitMultiplier(const std::string& preyId, PreyTags preyTags) const override;
    float StaggerForce() const override { return Record().staggerForce; }
    float LastShootTimestamp() const override { return lastShootTimestamp; }
    ::Tarsk::Content::Model::Weapons::WeaponType Type() const override { return Record().type; }
    float GetWeakpointDamageModifier(const std::string& preyId, PreyTags preyTags) const override;
    const std::shared_ptr<const WeaponContent>& Content() const override { return content; }
    void SetCurrentPhase(float baseModifier, ::Tarsk::Systems::MinigamePhase phase) override;
    void SetLastShootTimestamp(float timeStamp) override { lastShootTimestamp = timeStamp; }
    std::shared_ptr<WeaponTraitModel> GetTraitModel(const std::string& id) const override;
    bool IsTraitUnlocked(const std::string& traitId) const override { return traits.contains(traitId); }
    float GetTraitValue(const std::string& id) const override;
    WeaponTraitLevel GetTraitLevel(const std::string& traitId) const override;
    std::optional<TraitRange> GetTraitRange(const std::string& traitId) const override;
    // Replaces every unlocked trait; an upgrade the content does not list is skipped, and of an id given
    // twice the later one counts, in the earlier one's place.
    void Update(const ::WeaponInfo& proto) override;
    // Adds or replaces one trait; an id the content does not list changes and announces nothing.
    void UnlockTrait(const std::string& traitId, const std::optional<std::string>& preyId,
                     float value) override;
    // In unlock order.
    std::vector<std::string> GetUnlockedTraits() const override;
    // In the content's order; none when every trait is unlocked or there are none.
    std::shared_ptr<const TraitContent> GetFirstLockedTrait() const override;

    virtual bool IsTraitUnlocked(TraitType traitType) const { return traitsTypes.contains(traitType); }
    // The sum of the values of the unlocked traits of this type that apply to the prey: a trait without
    // conditions always, one with conditions when at least one of them matches.
    virtual float GetTraitValue(TraitType type, const std::string& preyId, PreyTags prey_tags) const;
    virtual float RateOfFireTraitMultiplier() const;
    virtual float GetWeaponTraitDamageMultiplier(const std::string& preyId, PreyTags preyTags) const;
    virtual float GetStealthDamageTraitMultiplier(const std::string& preyId, PreyTags preyTags) const;
    virtual float GetWeakpointDamageBoostTraitModifier(const std::string& preyId, PreyTags preyTags) const;
    virtual float GetComboChargeTraitMultiplier(const std::string& preyId, PreyTags preyTags) const;
    // Never below 0: a bonus of 100 or more closes the window instead of turning it negative.
    virtual float GetComboWindowDurationTraitMultiplier() const;
    // Per-mille values rounded half to even.
    virtual int GetStealthKillScorePerMilleTraitModifier(const std::string& preyId, PreyTags preyTags) const;
    virtual int GetScorePerMilleTraitModifier(const std::string& preyId, PreyTags preyTags) const;

private:
    const WeaponContent& Record() const;
    // The content's bonus damage when the prey shares a tag with it.
    float BonusDamage(PreyTags preyTags) const;
    // The value of the type's traits over 100, or none when no trait of the type is unlocked.
    std::optional<float> Percent(TraitType type, const std::string& preyId, PreyTags preyTags) const;
    // Stores a trait model for the content's trait of this id, replacing one of the same id in both
    // maps in its place; false when the content has no such trait.
    bool Store(const std::string& traitId, const std::optional<std::string>& preyId, float value);

    ::Tarsk::Systems::MinigamePhase currentPhase = ::Tarsk::Systems::MinigamePhase::Preparation;
    float basePhaseDamageModifier = 0;
    float lastShootTimestamp = 0;
    Engine::OrderedMap<std::string, std::shared_ptr<WeaponTraitModel>> traits;
    Engine::OrderedMap<TraitType, std::vector<std::shared_ptr<WeaponTraitModel>>> traitsTypes;
    std::shared_ptr<const WeaponContent> content;
};

} // namespace Tarsk::Model
