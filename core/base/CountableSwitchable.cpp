/*
 * Counts the holders and tests the count from before the change, so a hook already reads the new
 * one.
 */
#include "core/base/CountableSwitchable.h"

namespace ZEV::Base {

void CountableSwitchable::On() {
    if (count++ == 0) OnSwitchOn();
}

void CountableSwitchable::Off() {
    if (count-- == 1) OnSwitchOff();
}

} // namespace ZEV::Base
