/*
 * Keeps the optional lure id the album was opened with, so that ZombieId() can tell a given id
 * from none.
 */
#include "metagame/screens/ZombieAlbumViewModel.h"

namespace Tarsk::ViewModels {

ZombieAlbumViewModel::ZombieAlbumViewModel(std::shared_ptr<IContext> context,
                                           std::optional<std::string> zombieId)
    : TarskWindowViewModel<>(std::move(context)), zombieId(std::move(zombieId)) {}

} // namespace Tarsk::ViewModels
