#pragma once
// The main screen hub. Its screen fills it in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class MainscreenViewModel : public TarskWindowViewModel<> {
public:
    explicit MainscreenViewModel(std::shared_ptr<IContext> context);
};

} // namespace Tarsk::ViewModels
