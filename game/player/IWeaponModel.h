/*
 * Joins a weapon's fixed content with what changes during play: the phase, the last shot's time
 * and the unlocked traits. The getters return plain values, not observables as in the player
 * model; the weapon is observed as a whole, so a listener has to read again what it shows after an
 * announcement.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/IObservable.h"
#include "game/content/MinigamePhase.h"
#include "game/content/WeaponContentModel.h"
#include "game/player/WeaponTraitLevel.h"
#include "game/player/WeaponTraitModel.h"
#include "messages/MessagesFwd.h"

namespace Tarsk::Model {

// The player's copy of one weapon: its content with the traits unlocked on it. The hunt asks it for
// damage and bonuses, the trait screens for the traits; it announces trait changes through update.
class IWeaponModel : public virtual ZEV::Base::IObservable {
public:
    using WeaponContent = ::Tarsk::Content::Model::Weapons::WeaponContentModel;
    using TraitContent = ::Tarsk::Content::Model::Weapons::WeaponTraitContentModel;
    using TraitRange = ::Tarsk::Content::Model::Weapons::DoubleRangeContentModel;
    using PreyTags = ::Tarsk::Content::Model::Animals::PreyTags;
    using AssetBundleEntry = ::Tarsk::Content::Model::AssetBundleEntry;

    virtual const std::optional<std::string>& Id() const = 0;
    virtual float BaseDamage() const = 0;
    virtual float RoundsPerSecond() const = 0;
    virtual float SecondsPerRound() const = 0;
    // The type is written in full because the method of the same name hides it inside this class.
    virtual ::Tarsk::Content::Model::Weapons::ProjectileType ProjectileType() const = 0;
    virtual ::Tarsk::Content::Model::Weapons::ImpactType ImpactType() const = 0;
    virtual ::Tarsk::Content::Model::Weapons::PostImpactBehaviourType PostImpactBehaviour() const = 0;
    virtual float TravelSpeed() const = 0;
    virtual float Inaccuracy() const = 0;
    virtual float DamageRadius() const = 0;
    virtual const std::optional<AssetBundleEntry>& Bundle() const = 0;
    virtual const std::optional<AssetBundleEntry>& CrosshairIcon() const = 0;
    virtual float Recoil() const = 0;
    virtual int BurstCount() const = 0;
    virtual const std::optional<std::string>& NameId() const = 0;
    virtual const std::optional<std::string>& DescriptionId() const = 0;
    virtual ::Tarsk::Systems::MinigamePhase CurrentPhase() const = 0;
    virtual float BasePhaseDamageModifier() const = 0;
    // The caller supplies what depends on the target: its id, its tags, whether a weak point was
    // hit and the prey's own modifier for that.
    virtual float GetDamage(const std::string& preyId, PreyTags preyTags, bool hitWeakPoint,
                            float preySpecificWeakPointModifier) const = 0;
    virtual float GetDamageWithTraitMultiplier(const std::string& preyId, PreyTags preyTags) const = 0;
    virtual float StaggerForce() const = 0;
    virtual float LastShootTimestamp() const = 0;
    virtual ::Tarsk::Content::Model::Weapons::WeaponType Type() const = 0;
    virtual float GetWeakpointDamageModifier(const std::string& preyId, PreyTags preyTags) const = 0;
    // Returns a reference to the pointer; copy the pointer to keep the content beyond the weapon's
    // life.
    virtual const std::shared_ptr<const WeaponContent>& Content() const = 0;
    // Sets both values behind CurrentPhase and BasePhaseDamageModifier in one call, so a phase
    // cannot be changed here without stating its modifier.
    virtual void SetCurrentPhase(float baseModifier, ::Tarsk::Systems::MinigamePhase phase) = 0;
    // The time comes from the caller, so whoever compares it with LastShootTimestamp must use the
    // same clock.
    virtual void SetLastShootTimestamp(float timeStamp) = 0;
    // The method is const but the trait model it returns is not, so changes made through the
    // pointer are possible.
    virtual std::shared_ptr<WeaponTraitModel> GetTraitModel(const std::string& id) const = 0;
    virtual bool IsTraitUnlocked(const std::string& traitId) const = 0;
    virtual float GetTraitValue(const std::string& id) const = 0;
    virtual WeaponTraitLevel GetTraitLevel(const std::string& traitId) const = 0;
    // Having no range is told apart from a range of zeros by the empty optional.
    virtual std::optional<TraitRange> GetTraitRange(const std::string& traitId) const = 0;
    virtual void Update(const ::WeaponInfo& proto) = 0;
    // The prey id may be left out here, while IPlayerSystem::UnlockTrait requires a string.
    virtual void UnlockTrait(const std::string& traitId, const std::optional<std::string>& preyId,
                             float value) = 0;
    virtual std::vector<std::string> GetUnlockedTraits() const = 0;
    // Gives the trait's content record, not a WeaponTraitModel as GetTraitModel does.
    virtual std::shared_ptr<const TraitContent> GetFirstLockedTrait() const = 0;
};

} // namespace Tarsk::Model
