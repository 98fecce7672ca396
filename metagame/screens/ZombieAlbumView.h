/*
 * The album window type over ZombieAlbumViewModel, with no stored fields or bindings of its own.
 */
#pragma once
#include "game/ui/TarskWindow.h"
#include "metagame/screens/ZombieAlbumViewModel.h"

namespace Tarsk::Views {

class ZombieAlbumView : public TarskWindow<ViewModels::ZombieAlbumViewModel> {
public:
    ENGINE_DECLARE_FIELDS(ZombieAlbumView)
};

} // namespace Tarsk::Views
