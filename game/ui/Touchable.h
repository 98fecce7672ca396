#pragma once
// An invisible touch target: the engine's text graphic with no text draws nothing but still takes
// pointer events.
#include "engine/ui/PlainText.h"

namespace Tarsk::Utils {

class Touchable : public Engine::PlainText {
public:
    Touchable() = default;
    ENGINE_DECLARE_FIELDS(Touchable)
};

} // namespace Tarsk::Utils
