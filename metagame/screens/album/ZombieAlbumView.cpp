/*
 * Connects the album window's parts to its view model. Nested views, namely details, locations and
 * carousel, are given their own view models through Setupable bindings, while the icon, button and
 * switch bind directly to values. Each part is tested first, so a window with only some of them
 * still binds the rest.
 */
#include "metagame/screens/album/ZombieAlbumView.h"

#include "metagame/screens/album/AlbumCarouselView.h"
#include "metagame/screens/lures/LocationCardView.h"
#include "metagame/screens/lures/LureDetailsView.h"

namespace Tarsk::Views {

void ZombieAlbumView::CreateBindings() {
    TarskWindow::CreateBindings();
    const auto& vm = this->viewModel;
    if (preyDetails) Bind().Setupable(preyDetails, vm->LureDetails());
    if (equipButton) {
        // The click and the enabled state are bound separately: the command does the equipping,
        // CanEquip drives the button.
        Bind().TarskButtonClick(equipButton, vm->EquipCommand());
        Bind().ActivatableTarskButton(equipButton, vm->CanEquip());
    }
    if (iconBig) Bind().AddressableImage(iconBig, vm->LureIcon());
    // The wrapper may be present without a view inside it, so both are tested.
    if (locations && locations->View()) Bind().Setupable(locations->View(), vm->Locations());
    if (carousel) Bind().Setupable(carousel, vm->Carousel());
    if (selectedUpgradableStateSwitch) Bind().StateSwitch(selectedUpgradableStateSwitch, vm->SelectedUpgradeStateSwitch());
}

} // namespace Tarsk::Views

// The stored fields of ZombieAlbumView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ZombieAlbumView, TarskWindow<ViewModels::ZombieAlbumViewModel>,
                             preyDetails, equipButton, iconBig, locations, carousel, selectedUpgradableStateSwitch)
