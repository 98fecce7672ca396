#pragma once
#include "engine/base/Event.h"
#include "engine/math/Vector2.h"

namespace ZEV::Layouts {

// Raised with the scroll view's normalized position.
class ScrollRectEvent : public Engine::Event<Engine::Vector2> {};

} // namespace ZEV::Layouts
