#pragma once
// The prey album's window.
#include "engine/ui/Image.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskWindow.h"
#include "metagame/screens/album/ZombieAlbumViewModel.h"

namespace Tarsk::Views {

// Declared only, as in the view model's header.
class AlbumCarouselView;
class LocationSelectViewWrapper;
class LureDetailsView;

class ZombieAlbumView : public TarskWindow<ViewModels::ZombieAlbumViewModel> {
public:
    ENGINE_DECLARE_FIELDS(ZombieAlbumView)

    // Serialised, each optional (a bare window shows nothing).
    Engine::Ref<LureDetailsView> preyDetails;
    Engine::Ref<TarskButton> equipButton;
    Engine::Ref<Engine::Image> iconBig;
    Engine::Ref<LocationSelectViewWrapper> locations;
    Engine::Ref<AlbumCarouselView> carousel;
    Engine::Ref<StateSwitch::TarskStateSwitch> selectedUpgradableStateSwitch;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
