#pragma once
// The screen kit with what the weapon screens read: the locations forest (default weapon "rifle"),
// swamp ("shotgun") and city ("bow", which the player does not own), a location system whose list the
// test fills, the real weapon system (recording its unlocks, rerolls and claims in order) over the
// scripted backend, the trait reroll and trait target windows from their templates, and the
// weapon window's template for the views.
//
// The rifle's traits: "t_dmg" (damage, tiers 10-20 / 20-30 / 30-40, unlock 100 SC, reroll 50 SC);
// "t_child" (unlocked by t_dmg, from level 5); "t_prey" (prey-specific: 10 SC and 5 tokens of
// each of f_epic, f_common and s_rare to unlock, 2 of each to reroll); "t_pm" (per-mille score
// bonus, tiers 100-200 / 200-300 / 300-400). The shotgun has "s_1" and "s_2".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rewards/PriceNotAffordableView.h"
#include "metagame/screens/weapons/WeaponTemplates.h"
#include "metagame/screens/weapons/WeaponTraitRerollView.h"
#include "metagame/screens/weapons/WeaponTraitSelectTargetView.h"
#include "metagame/systems/WeaponSystem.h"
#include "metagame/systems/WeaponTraitUnlockedSignal.h"
#include "metagame/tests/support/screens/LureScreenTest.h"

namespace Tarsk::Testing {

// The weapon system, noting "unlock <trait> <prey>", "reroll <trait> <prey>" and "claim" as it goes.
class RecordingWeapons : public Systems::WeaponSystem {
public:
    using WeaponSystem::WeaponSystem;
    std::vector<std::string> calls;

    Engine::Task<bool> UnlockTrait(std::string weaponId, std::string traitId, PreyId preyId) override;
    Engine::Task<bool> RerollTrait(std::string weaponId, std::string traitId, PreyId preyId) override;
    void ClaimUnlockingRewards() override;
};

// "[key]" as the kit's lockit, but the tier lines keep their "{X}", so a test reads what was put in.
class TierLockit : public RecordingLockit {
public:
    std::string GetLockit(const std::optional<std::string>& id) const override;
};

class WeaponScreenTest : public LureScreenTest {
protected:
    WeaponScreenTest();
    ~WeaponScreenTest() override;

    using LocationPtr = std::shared_ptr<Model::LocationModel>;

    void SetUp() override;

    // Starts the screens; the player owns the rifle and the shotgun and has 1,000 SC more.
    void StartWeaponScreens();

    // A location with that many of its weapon's traits unlocked, added to the location system's list.
    LocationPtr AddWeaponLocation(const std::string& id, int unlocked, int total, bool isLocked = false);
    // forest, swamp and city, as the content has them.
    void AddAllLocations();

    std::shared_ptr<Model::IWeaponModel> Rifle() const;
    void SetLevel(int level);
    // Stores the trait as an unlock's reply would.
    void Store(const std::string& traitId, float value, const std::string& preyId = "");
    // The sounds the audio facade played since the last call.
    static std::vector<std::string> Sounds();

    // Fires the command without argument and runs a frame.
    Engine::Task<> FireNow(const std::shared_ptr<ZEV::Base::ICommand<>>& command);

    static void EditWeapons(Content::Model::ContentModel& model);

    std::shared_ptr<TierLockit> tierLockit;
    std::shared_ptr<RecordingWeapons> weaponSystem;
};

} // namespace Tarsk::Testing
