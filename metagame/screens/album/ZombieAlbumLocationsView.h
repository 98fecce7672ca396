#pragma once
// The view of ZombieAlbumLocationsViewModel: its cards laid out in `locationContainer`.
#include "engine/scene/SceneObject.h"
#include "game/ui/TarskViewElement.h"
#include "metagame/screens/album/ZombieAlbumLocationsViewModel.h"
#include "metagame/screens/lures/LocationCardView.h"

namespace Tarsk::Views {

class ZombieAlbumLocationsView : public ViewModels::TarskViewElement<ViewModels::ZombieAlbumLocationsViewModel> {
public:
    ZombieAlbumLocationsView() = default;

    ENGINE_DECLARE_FIELDS(ZombieAlbumLocationsView)

    // Serialised: the object whose dynamic layout holds the cards, and the card template.
    Engine::Ref<Engine::SceneObject> locationContainer;
    Engine::Ref<LocationCardView> cardTemplate;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
