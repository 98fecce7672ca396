#pragma once
// The weapon window: the strip of location cards on top and, for the selected location, its weapon's
// name, description and stats and the list of the weapon's traits. Another card replaces the stats
// block and the trait list at once (made once per selection); the expanded trait id is shared by the
// rows and kept across selections. A location whose weapon the player has no model of shows the
// weapon's name, empty stats and no traits, and logs a warning.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player/IWeaponModel.h"
#include "game/player/LocationModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

// The window's parts are declared only: the test kit and the screens that open the window include
// this header, and need none of them.
namespace Tarsk::Model {
class IPlayerModel;
}
namespace Tarsk::Systems {
class IContentSystem;
}

namespace Tarsk::ViewModels {

class WeaponLocationSelectViewModel;
class WeaponStatsViewModel;
class WeaponTraitViewModel;

class WeaponWindowViewModel : public TarskWindowViewModel<> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using LocationPtr = std::shared_ptr<Model::LocationModel>;
    using WeaponPtr = std::shared_ptr<Model::IWeaponModel>;
    using TraitList = std::vector<std::shared_ptr<WeaponTraitViewModel>>;

    // NullReferenceException without the content, player (or a player model) or location system.
    explicit WeaponWindowViewModel(std::shared_ptr<IContext> context);

    const Observable<std::shared_ptr<WeaponLocationSelectViewModel>>& Locations() const { return locations; }
    const Observable<std::shared_ptr<WeaponStatsViewModel>>& Stats() const { return stats; }
    const Observable<TraitList>& Traits() const { return traits; }
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<std::optional<std::string>>>& SelectedTrait() const {
        return selectedTrait;
    }
    // The strip's selected location; none without one.
    LocationPtr SelectedLocation() const;

    std::shared_ptr<WeaponStatsViewModel> CreateWeaponStatsForLocation(const LocationPtr& location);
    // The player's model of the location's default weapon; none when there is none.
    WeaponPtr GetWeaponForLocation(const LocationPtr& location) const;
    TraitList GetTraitsForWeapon(const WeaponPtr& weapon);

private:
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::optional<std::string>>> selectedTrait =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::optional<std::string>>>();
    Observable<std::shared_ptr<WeaponLocationSelectViewModel>> locations;
    Observable<std::shared_ptr<WeaponStatsViewModel>> stats;
    Observable<TraitList> traits;
    std::shared_ptr<Systems::IContentSystem> contentSystem;
    std::shared_ptr<Model::IPlayerModel> player;
};

} // namespace Tarsk::ViewModels
