#pragma once
// The state record of the sample scenes' custom input device: a button bit field and two axes,
// in format "CUST".
#include <cstdint>

#include "engine/input/InputStateLayout.h"

struct CustomDeviceState {
    std::uint16_t buttons = 0;
    float x = 0;
    float y = 0;

    static constexpr std::uint32_t kFormat = Engine::FourCC('C', 'U', 'S', 'T');
    std::uint32_t format() const { return kFormat; }
    // The record as the input system lays it out: the buttons at 0, x at 4, y at 8.
    static Engine::InputStateLayout StateLayout();
};
