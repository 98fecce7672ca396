#pragma once
// The shop offer's detail window; its screen fills it in.
#include "game/ui/TarskWindow.h"
#include "metagame/screens/ShopItemPreviewViewModel.h"

namespace Tarsk::Views {

class ShopItemPreviewView : public TarskWindow<ViewModels::ShopItemPreviewViewModel> {
public:
    ENGINE_DECLARE_FIELDS(ShopItemPreviewView)
};

} // namespace Tarsk::Views
