#pragma once
// The player profile screen; `isFromMainScreen` is set when the main screen opened it. Its screen fills it
// in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class PlayerProfileViewModel : public TarskWindowViewModel<> {
public:
    PlayerProfileViewModel(std::shared_ptr<IContext> context, bool isFromMainScreen);

    bool IsFromMainScreen() const { return isFromMainScreen; }

private:
    bool isFromMainScreen;
};

} // namespace Tarsk::ViewModels
