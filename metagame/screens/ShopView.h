/*
 * The shop window type over ShopViewModel, with no stored fields or bindings of its own.
 */
#pragma once
#include "game/ui/TarskWindow.h"
#include "metagame/screens/ShopViewModel.h"

namespace Tarsk::Views {

class ShopView : public TarskWindow<ViewModels::ShopViewModel> {
public:
    ENGINE_DECLARE_FIELDS(ShopView)
};

} // namespace Tarsk::Views
