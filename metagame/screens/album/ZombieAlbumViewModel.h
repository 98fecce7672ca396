#pragma once
// The prey album: the location list with album cards on top, a carousel of the selected location's
// lure cards sorted by rarity, the details, big icon and upgrade state of the selected lure and its
// equip button. Opened on the equipped lure (no prey id) or on a prey; the same prey id picks the
// lure of every location the player switches to, and a location without that prey opens on its
// first lure. Equipping closes the album.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/audio/IAudioFacade.h"
#include "game/content/IContentSystem.h"
#include "game/player/ILureModel.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/LocationModel.h"
#include "game/player/LureUpgradeAvailability.h"
#include "game/ui/TarskWindowViewModel.h"
#include "metagame/systems/ILocationSystem.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ListenerLife.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

// The album's parts are declared only: the test kit and the systems that open the album include this
// header, and need none of them.
namespace Tarsk::Views {
class AlbumCarouselViewModel;
}

namespace Tarsk::ViewModels {

class LocationCardViewModel;
class LocationSelectViewModel;
class LureDetailsViewModel;

class ZombieAlbumViewModel : public TarskWindowViewModel<> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    template <class T> using Modifiable = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    using LurePtr = std::shared_ptr<Systems::ILureModel>;
    using LocationPtr = std::shared_ptr<Model::LocationModel>;
    using LureList = std::vector<LurePtr>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;

    // `zombieId`: a prey id, or none (absent or empty) for the equipped lure. NullReferenceException
    // without the player (or a player model), content or location system.
    ZombieAlbumViewModel(std::shared_ptr<IContext> context, std::optional<std::string> zombieId);

    const std::optional<std::string>& ZombieId() const { return zombieId; }

    const std::shared_ptr<ZEV::Base::ICommand<>>& EquipCommand() const { return equipCommand; }
    const Modifiable<LocationPtr>& SelectedLocation() const { return selectedLocation; }
    const Modifiable<LurePtr>& SelectedPrey() const { return selectedPrey; }
    const Observable<Systems::LureUpgradeAvailability>& SelectedUpgradeState() const { return selectedUpgradeState; }
    const Observable<std::string>& SelectedUpgradeStateSwitch() const { return selectedUpgradeStateSwitch; }
    // None while no lure is selected.
    Observable<std::shared_ptr<LureDetailsViewModel>> LureDetails() const { return lureDetails; }
    Observable<LureList> Lures() const { return lures; }
    const Observable<SpriteSource>& LureIcon() const { return lureIcon; }
    Observable<std::shared_ptr<LocationSelectViewModel>> Locations() const { return locations; }
    Observable<std::shared_ptr<Views::AlbumCarouselViewModel>> Carousel() const { return carousel; }
    const Observable<bool>& CanEquip() const { return canEquip; }

    // The first location holding the prey, or none.
    LocationPtr GetLocationByZombieId(const std::string& zombieId) const;
    // The location's lures sorted by their prey's rarity, lowest first, keeping the location
    // system's order within a rarity.
    LureList GetLocationLures(const std::string& locationIdentifier) const;
    void SelectLure(LurePtr lure);
    // Selects the lure of that id in the list (the equipped lure's id for none or ""), else the
    // list's first, else none; returns it.
    LurePtr SelectLure(const LureList& list, const std::optional<std::string>& lureId);
    std::shared_ptr<LocationCardViewModel> CreateLocationViewModel(const LocationPtr& location);
    // Equips the selected lure and closes the album; a failed equip leaves it open.
    Engine::Task<> Equip(std::shared_ptr<const void> argument);
    void OnGoBackCommand(std::shared_ptr<const void> argument);
    std::string GetState() const;

private:
    void OnLocationChanged(const LocationPtr& location);
    void OnPreyChanged(const LurePtr& lure);

    std::optional<std::string> zombieId;
    std::shared_ptr<ZEV::Base::ICommand<>> equipCommand;
    std::shared_ptr<Systems::IPlayerSystem> playerSystem;
    std::shared_ptr<Systems::IContentSystem> contentSystem;
    std::shared_ptr<Systems::ILocationSystem> locationSystem;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    std::shared_ptr<Model::IPlayerModel> player;
    Modifiable<LocationPtr> selectedLocation = std::make_shared<ZEV::MVVM::ModifiableValue<LocationPtr>>();
    Modifiable<LurePtr> selectedPrey = std::make_shared<ZEV::MVVM::ModifiableValue<LurePtr>>();
    Observable<Systems::LureUpgradeAvailability> selectedUpgradeState;
    Observable<std::string> selectedUpgradeStateSwitch;
    Modifiable<std::shared_ptr<LureDetailsViewModel>> lureDetails =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<LureDetailsViewModel>>>();
    Modifiable<LureList> lures = std::make_shared<ZEV::MVVM::ModifiableValue<LureList>>();
    Observable<SpriteSource> lureIcon;
    Modifiable<std::shared_ptr<LocationSelectViewModel>> locations;
    Modifiable<std::shared_ptr<Views::AlbumCarouselViewModel>> carousel =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<Views::AlbumCarouselViewModel>>>();
    Observable<bool> canEquip;
    ZEV::MVVM::ListenerLife life;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
