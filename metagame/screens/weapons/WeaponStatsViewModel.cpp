/*
 * Turns a weapon into display texts. Both public constructors go through the private one, which
 * gets the weapon system and fixes the localised name and description. The constructor taking a
 * weapon model then also computes the stats and listens for trait changes. SetupStats writes the
 * formatted stats, both at the start and after a change to this weapon's traits.
 */
#include "metagame/screens/weapons/WeaponStatsViewModel.h"

#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/context/ILockitSystem.h"
#include "game/context/SignalWatcher.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/WeaponTraitUnlockedSignal.h"

namespace Tarsk::ViewModels {

namespace {

const std::optional<std::string>& NameIdOf(const std::shared_ptr<Model::IWeaponModel>& weapon) {
    if (!weapon) throw Engine::NullReferenceException("WeaponStatsViewModel: no weapon");
    return weapon->NameId();
}

} // namespace

// The context is copied to the base, not moved, because the weapon system and lockit lookups still
// need it.
WeaponStatsViewModel::WeaponStatsViewModel(std::shared_ptr<IContext> context, const std::optional<std::string>& nameId,
                                           const std::optional<std::string>& descriptionId)
    : TarskViewModel(context),
      weaponSystem(Parts::Require<Systems::IWeaponSystem>(context, "WeaponStatsViewModel", "IWeaponSystem")) {
    auto lockit = Parts::Require<Systems::ILockitSystem>(context, "WeaponStatsViewModel", "ILockitSystem");
    name = Parts::Fixed(lockit->GetLockit(nameId));
    description = Parts::Fixed(lockit->GetLockit(descriptionId));
}

WeaponStatsViewModel::WeaponStatsViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::IWeaponModel> weapon)
    : WeaponStatsViewModel(context, NameIdOf(weapon), weapon->DescriptionId()) {
    // Set before the watchers are registered, since their handler compares the incoming id with
    // it.
    weaponId = weapon->Id().value_or(std::string());
    SetupStats(*weaponId);
    auto& signals = context->Signals();
    // The unlock and reroll signals have the same shape; just the first string, the weapon's id,
    // matters here.
    Register(std::make_shared<Code::Signals::SignalWatcher<std::string, std::string, std::optional<std::string>>>(
        [this](const std::string& changed, const std::string&, const std::optional<std::string>&) { OnTraitChanged(changed); },
        signals.Get<Systems::WeaponTraitUnlockedSignal>()));
    Register(std::make_shared<Code::Signals::SignalWatcher<std::string, std::string, std::optional<std::string>>>(
        [this](const std::string& changed, const std::string&, const std::optional<std::string>&) { OnTraitChanged(changed); },
        signals.Get<Systems::WeaponTraitRerolledSignal>()));
}

// No weapon id is stored and no watcher registered, so the stats keep their initial values unless
// SetupStats is called from outside.
WeaponStatsViewModel::WeaponStatsViewModel(std::shared_ptr<IContext> context, const WeaponContent& content)
    : WeaponStatsViewModel(std::move(context), content.nameId, content.descriptionId) {}

std::string WeaponStatsViewModel::GetDamage(const std::string& id) const {
    return Engine::Format("{0:N0}HP", weaponSystem->GetWeaponDamageWithTraitMultiplier(id));
}

// The value is printed as it comes, with no scaling from a fraction: 35 gives "35%".
std::string WeaponStatsViewModel::GetRecoil(const std::string& id) const {
    return Engine::Format("{0}%", weaponSystem->GetWeaponRecoil(id));
}

std::string WeaponStatsViewModel::GetRateOfFire(const std::string& id) const {
    return Engine::Format("{0:N0}s", weaponSystem->GetWeaponRoundsPerSecond(id));
}

// Writes into the existing observables instead of replacing them, so labels already bound to them
// see the new texts.
void WeaponStatsViewModel::SetupStats(const std::string& id) {
    damage->Setup(GetDamage(id));
    recoil->Setup(GetRecoil(id));
    rateOfFire->Setup(GetRateOfFire(id));
}

void WeaponStatsViewModel::OnTraitChanged(const std::string& changed) {
    // The block shows its own weapon: a trait of another weapon leaves it as it is.
    if (weaponId && changed == *weaponId) SetupStats(changed);
}

} // namespace Tarsk::ViewModels
