#pragma once
#include "game/content/ShopContentModel.h"
#include "game/context/Signal.h"

namespace Tarsk::Code {

// Asks the shop to open on the category.
class OpenShopSignal : public Signals::Signal<Content::Model::Shop::ShopCategory> {};

} // namespace Tarsk::Code
