#pragma once
// A location card of the album: its badge counts the location's lures that can be upgraded now
// (none while the location is locked).
#include <memory>

#include "metagame/screens/lures/LocationCardViewModel.h"

namespace Tarsk::ViewModels {

class AlbumLocationCardViewModel : public LocationCardViewModel {
public:
    AlbumLocationCardViewModel(std::shared_ptr<IContext> context, LocationPtr location, Selection selectedLocation);
};

} // namespace Tarsk::ViewModels
