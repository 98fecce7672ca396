#pragma once
#include "game/ui/TarskWindow.h"
#include "metagame/screens/ShopViewModel.h"

namespace Tarsk::Views {

class ShopView : public TarskWindow<ViewModels::ShopViewModel> {
public:
    ENGINE_DERIVED_FIELDS(ShopView, TarskWindow<ViewModels::ShopViewModel>)
};

} // namespace Tarsk::Views
