#pragma once
// The shop offer's detail. Its screen fills it in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class ShopItemPreviewViewModel : public TarskWindowViewModel<> {
public:
    explicit ShopItemPreviewViewModel(std::shared_ptr<IContext> context);
};

} // namespace Tarsk::ViewModels
