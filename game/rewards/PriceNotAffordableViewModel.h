#pragma once
#include <memory>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk {

// The window telling the player a price is not affordable; its texts and close control are the view's.
class PriceNotAffordableViewModel : public ViewModels::TarskWindowViewModel<> {
public:
    explicit PriceNotAffordableViewModel(std::shared_ptr<IContext> context) : TarskWindowViewModel(std::move(context)) {}
};

} // namespace Tarsk
