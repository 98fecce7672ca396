/*
 * Declares the system behind weapon traits: awaitable requests to unlock or reroll one, and const
 * queries for state, prices and weapon figures. Weapons and traits are named by string ids, and
 * some queries add an overload for a caller that already holds the model or content object. The
 * collaborators are shared pointers that the second constructor takes and the default one leaves
 * null, with InitImpl as the set-up step. The state it owns is one observable reward, which
 * HeldReward reads.
 */
#pragma once
// The weapon system. Trait unlock and reroll check first, send, and only after the reply pay, store
// the value (narrowed to float) and dispatch their signal; a failed request changes nothing. The
// reward of the last unlock is held until ClaimUnlockingRewards (an unlock without reward empties it).
#include <memory>

#include "engine/scene/Fields.h"
#include "game/content/IContentSystem.h"
#include "game/context/System.h"
#include "game/player/IPlayerSystem.h"
#include "game/rewards/IRewardModel.h"
#include "game/rewards/IRewardSystem.h"
#include "metagame/systems/IWeaponSystem.h"
#include "metagame/systems/WeaponTraitUnlockedSignal.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Systems {

// IWeaponSystem is a virtual base, so a cast from the interface down to this class has to be a
// dynamic_cast; static_cast does not compile across a virtual base.
class WeaponSystem : public System, public virtual IWeaponSystem {
public:
    using FeatureType = IContentSystem::FeatureType;
    static constexpr FeatureType featureType = FeatureType::WEAPONS;

    // Leaves the five collaborators null, yet the reward holder exists because its member
    // initializer runs here as well. HeldReward can therefore be called before set-up.
    WeaponSystem() = default;
    WeaponSystem(std::shared_ptr<IContentSystem> contentSystem, std::shared_ptr<IPlayerSystem> playerSystem,
                 std::shared_ptr<IRewardSystem> rewardSystem,
                 std::shared_ptr<WeaponTraitUnlockedSignal> weaponTraitUnlockedSignal,
                 std::shared_ptr<WeaponTraitRerolledSignal> weaponTraitRerolledSignal);

    // Both ids are passed by value, so a coroutine body owns its copies and the caller's strings
    // may be gone by the time the reply arrives.
    Engine::Task<bool> UnlockTrait(std::string weaponId, std::string traitId, PreyId preyId) override;
    Engine::Task<bool> RerollTrait(std::string weaponId, std::string traitId, PreyId preyId) override;
    void ClaimUnlockingRewards() override;
    bool IsFeatureUnlocked() const override;
    bool IsTraitUnlocked(const std::string& weaponId, const std::string& traitId) const override;
    // Takes a weapon the caller already has, which can spare the look-up by id when several traits
    // of one weapon are tested in a row.
    bool IsTraitUnlocked(const Model::IWeaponModel* weapon, const std::string& traitId) const;
    bool IsParentTraitUnlocked(const std::string& weaponId, const std::string& traitId) const override;
    bool IsParentTraitUnlocked(const Model::IWeaponModel* weapon, const TraitContent& trait) const;
    bool CanBeUnlocked(const std::string& weaponId, const std::string& traitId) const override;
    bool TraitUnlockLevelReached(const std::string& weaponId, const std::string& traitId) const override;
    bool TraitUnlockLevelReached(const TraitContent* trait) const;
    bool IsTraitPreySpecific(const std::string& weaponId, const std::string& traitId) const override;
    bool IsTraitPreySpecific(const TraitContent* trait) const override;
    bool HasAffordableTrait(const Model::IWeaponModel& weapon) const override;
    std::vector<PreyId> GetTraitUnlockTargetPreys(const std::string& weaponId,
                                                  const std::string& traitId) const override;
    PriceModel GetTraitUnlockPrice(const std::string& weaponId, const std::string& traitId,
                                   const PreyId& preyId) const override;
    PriceModel GetTraitRerollPrice(const std::string& weaponId, const std::string& traitId,
                                   const PreyId& preyId) const override;
    PriceModel GetTraitUnlockPriceWithoutPreyTokens(const std::string& weaponId,
                                                    const std::string& traitId) const override;
    PriceModel GetTraitUnlockPriceOnlyPreyTokens(const std::string& weaponId,
                                                 const std::string& traitId) const override;
    PriceModel GetTraitRerollPriceOnlyPreyTokens(const std::string& weaponId,
                                                 const std::string& traitId) const override;
    float GetWeaponDamageWithTraitMultiplier(const std::string& weaponId) const override;
    float GetWeaponRoundsPerSecond(const std::string& weaponId) const override;
    float GetWeaponRecoil(const std::string& weaponId) const override;

    // The reward of the last successful unlock; none before one and after one without reward.
    std::shared_ptr<IRewardModel> HeldReward() const { return reward->Value(); }

    // Development command: the trait-reroll overlay for a test trait of the player's weapon.
    void DebugOverlayWeaponTraitReroll();

    ENGINE_DECLARE_FIELDS(WeaponSystem)

protected:
    Engine::Task<> InitImpl() override;

private:
    IContentSystem::Shared<TraitContent> Trait(const std::string& weaponId, const std::string& traitId) const;
    // The trait, or KeyNotFoundException naming it and its weapon.
    IContentSystem::Shared<TraitContent> RequiredTrait(const std::string& weaponId, const std::string& traitId) const;
    PriceModel PreyPrice(const std::string& weaponId, const std::string& traitId, const PreyId& preyId,
                         bool unlock) const;
    void UpdateReward(std::shared_ptr<IRewardModel> rewardModel);
    // The public claim returns void, so its caller cannot await it or see a failure; the awaitable
    // work is declared separately here.
    Engine::Task<> ClaimRewardsAsync();

    std::shared_ptr<IContentSystem> contentSystem;
    std::shared_ptr<IPlayerSystem> playerSystem;
    std::shared_ptr<IRewardSystem> rewardSystem;
    std::shared_ptr<WeaponTraitUnlockedSignal> weaponTraitUnlockedSignal;
    std::shared_ptr<WeaponTraitRerolledSignal> weaponTraitRerolledSignal;
    // Two pointers are nested here. The outer one holds the observable value and must stay
    // non-null, because HeldReward dereferences it untested; the inner one is the reward and may
    // be null, which stands for no reward held.
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::shared_ptr<IRewardModel>>> reward =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<IRewardModel>>>();
};

} // namespace Tarsk::Systems
