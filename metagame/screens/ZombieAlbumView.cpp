#include "metagame/screens/ZombieAlbumView.h"

// The stored fields of ZombieAlbumView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ZombieAlbumView, TarskWindow<ViewModels::ZombieAlbumViewModel>)
