/*
 * Raises the click event only while CanBeUsed() holds; other clicks are dropped.
 */
#include "engine/Button.h"

namespace Engine {

void Button::Click() {
    if (!CanBeUsed()) return;
    onClick_.Invoke();
}

} // namespace Engine
