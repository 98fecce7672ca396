#pragma once
#include "game/context/Signal.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

// A shop item's new state, to be applied to the shop model.
class ShopItemArrivedSignal : public Code::Signals::Signal<::ShopItemInfo> {};

} // namespace Tarsk::Systems
