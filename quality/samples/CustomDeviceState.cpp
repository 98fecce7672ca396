/*
 * Describes the record's fields to the input system, taking size and offsets from the struct
 * itself so that they follow a change of its members.
 */
#include "quality/samples/CustomDeviceState.h"

#include <cstddef>

Engine::InputStateLayout CustomDeviceState::StateLayout() {
    using K = Engine::InputControlKind;
    // Two padding bytes follow the 2-byte buttons, so x starts at 4 and the size is 12.
    return {kFormat,
            static_cast<int>(sizeof(CustomDeviceState)),
            {{"buttons", "Buttons", K::Button, static_cast<int>(offsetof(CustomDeviceState, buttons)), 0},
             {"x", "X", K::Axis, static_cast<int>(offsetof(CustomDeviceState, x)), 0},
             {"y", "Y", K::Axis, static_cast<int>(offsetof(CustomDeviceState, y)), 0}}};
}
