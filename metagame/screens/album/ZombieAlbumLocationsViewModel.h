#pragma once
// A location list with plain location cards on the list's selection, laid out in a container.
#include <memory>
#include <vector>

#include "metagame/screens/lures/LocationSelectViewModel.h"

namespace Tarsk::ViewModels {

class ZombieAlbumLocationsViewModel : public LocationSelectViewModel {
public:
    ZombieAlbumLocationsViewModel(std::shared_ptr<IContext> context, std::vector<LocationPtr> locations,
                                  Selected selected)
        : LocationSelectViewModel(std::move(context), std::move(locations), std::move(selected)) {}

protected:
    std::shared_ptr<LocationCardViewModel> CreateViewModel(const LocationPtr& location) override {
        return std::make_shared<LocationCardViewModel>(Context(), location, selected);
    }
};

} // namespace Tarsk::ViewModels
