/*
 * Tests the current state before each switch, so a hook runs only on a real change.
 */
#include "core/base/BaseSwitchable.h"

namespace ZEV::Base {

void BaseSwitchable::On() {
    if (isOn) return;
    isOn = true;
    OnSwitchOn();
}

void BaseSwitchable::Off() {
    if (!isOn) return;
    isOn = false;
    OnSwitchOff();
}

} // namespace ZEV::Base
