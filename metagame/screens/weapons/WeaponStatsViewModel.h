#pragma once
// One weapon's name, description and stats (damage, recoil, rate of fire) as texts. The stats are
// set again whenever one of the weapon's traits is unlocked or rerolled while the view model is on.
#include <memory>
#include <optional>
#include <string>

#include "game/content/WeaponContentModel.h"
#include "game/player/IWeaponModel.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/systems/IWeaponSystem.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class WeaponStatsViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using WeaponContent = Content::Model::Weapons::WeaponContentModel;

    // NullReferenceException without a weapon, or without the lockit or weapon system.
    WeaponStatsViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::IWeaponModel> weapon);
    // A weapon the player has no model of: the content's name and description, empty stats that
    // follow nothing.
    WeaponStatsViewModel(std::shared_ptr<IContext> context, const WeaponContent& content);

    const Observable<std::string>& Name() const { return name; }
    const Observable<std::string>& Description() const { return description; }
    Observable<std::string> Damage() const { return damage; }
    Observable<std::string> Recoil() const { return recoil; }
    Observable<std::string> RateOfFire() const { return rateOfFire; }

    // "{0:N0}HP", "{0}%" and "{0:N0}s" of the weapon system's values.
    std::string GetDamage(const std::string& weaponId) const;
    std::string GetRecoil(const std::string& weaponId) const;
    std::string GetRateOfFire(const std::string& weaponId) const;
    void SetupStats(const std::string& weaponId);

private:
    WeaponStatsViewModel(std::shared_ptr<IContext> context, const std::optional<std::string>& nameId,
                         const std::optional<std::string>& descriptionId);
    void OnTraitChanged(const std::string& weaponId);

    Observable<std::string> name;
    Observable<std::string> description;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> damage =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> recoil =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> rateOfFire =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    std::shared_ptr<Systems::IWeaponSystem> weaponSystem;
    std::optional<std::string> weaponId;
};

} // namespace Tarsk::ViewModels
