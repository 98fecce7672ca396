#pragma once
// The rules of weapon traits (feature gate, unlock state and conditions, prices of prey-specific
// traits) and the two backend exchanges that unlock a trait and reroll its value.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/content/WeaponTraitContentModel.h"
#include "game/context/ISystem.h"
#include "game/player/IWeaponModel.h"
#include "game/player/PriceModel.h"

namespace Tarsk::Systems {

class IWeaponSystem : public virtual ISystem {
public:
    using TraitContent = Content::Model::Weapons::WeaponTraitContentModel;
    using PreyId = std::optional<std::string>;

    // False without a request when the trait cannot be unlocked or the player cannot pay (the price
    // overlay then opens). Pays and stores the trait only after the reply.
    virtual Engine::Task<bool> UnlockTrait(std::string weaponId, std::string traitId, PreyId preyId) = 0;
    // Checks only the price; pays and stores the new value after the reply.
    virtual Engine::Task<bool> RerollTrait(std::string weaponId, std::string traitId, PreyId preyId) = 0;
    // Claims the reward of the last unlock without waiting.
    virtual void ClaimUnlockingRewards() = 0;
    virtual bool IsFeatureUnlocked() const = 0;
    virtual bool IsTraitUnlocked(const std::string& weaponId, const std::string& traitId) const = 0;
    virtual bool IsParentTraitUnlocked(const std::string& weaponId, const std::string& traitId) const = 0;
    virtual bool CanBeUnlocked(const std::string& weaponId, const std::string& traitId) const = 0;
    virtual bool TraitUnlockLevelReached(const std::string& weaponId, const std::string& traitId) const = 0;
    virtual bool IsTraitPreySpecific(const std::string& weaponId, const std::string& traitId) const = 0;
    virtual bool IsTraitPreySpecific(const TraitContent* trait) const = 0;
    virtual bool HasAffordableTrait(const Model::IWeaponModel& weapon) const = 0;
    // One entry per prey-token item of the unlock price; none where no prey carries the token.
    virtual std::vector<PreyId> GetTraitUnlockTargetPreys(const std::string& weaponId,
                                                          const std::string& traitId) const = 0;
    // A prey-specific trait needs a prey the content has: otherwise ArgumentException naming "preyId".
    virtual PriceModel GetTraitUnlockPrice(const std::string& weaponId, const std::string& traitId,
                                           const PreyId& preyId) const = 0;
    virtual PriceModel GetTraitRerollPrice(const std::string& weaponId, const std::string& traitId,
                                           const PreyId& preyId) const = 0;
    virtual PriceModel GetTraitUnlockPriceWithoutPreyTokens(const std::string& weaponId,
                                                            const std::string& traitId) const = 0;
    virtual PriceModel GetTraitUnlockPriceOnlyPreyTokens(const std::string& weaponId,
                                                         const std::string& traitId) const = 0;
    virtual PriceModel GetTraitRerollPriceOnlyPreyTokens(const std::string& weaponId,
                                                         const std::string& traitId) const = 0;
    // 0 for a weapon the player lacks.
    virtual float GetWeaponDamageWithTraitMultiplier(const std::string& weaponId) const = 0;
    virtual float GetWeaponRoundsPerSecond(const std::string& weaponId) const = 0;
    virtual float GetWeaponRecoil(const std::string& weaponId) const = 0;
};

} // namespace Tarsk::Systems
