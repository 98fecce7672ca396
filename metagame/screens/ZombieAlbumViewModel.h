#pragma once
// The lure album; `zombieId` names a lure to preselect, none for no preselection. Its screen fills it in.
#include <memory>
#include <optional>
#include <string>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class ZombieAlbumViewModel : public TarskWindowViewModel<> {
public:
    ZombieAlbumViewModel(std::shared_ptr<IContext> context, std::optional<std::string> zombieId);

    const std::optional<std::string>& ZombieId() const { return zombieId; }

private:
    std::optional<std::string> zombieId;
};

} // namespace Tarsk::ViewModels
