#pragma once
// The state record of the on-screen controls' virtual device, 12 bytes, little-endian:
//   bytes 0-1  buttons: bit 0 "shoot", bit 1 "evacuate", the other bits 0
//   bytes 2-3  not used
//   bytes 4-11 "look": x then y, 32-bit floats
// The hunt's input actions read it through the device's controls; the layout is the contract.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/input/InputStateLayout.h"
#include "engine/math/Vector2.h"

namespace Tarsk::Utils {

struct KTVRVirtualDeviceState {
    static constexpr std::uint32_t Format = Engine::FourCC('K', 'T', 'V', 'R');
    static constexpr int SizeInBytes = 12;
    static constexpr std::uint16_t ShootBit = 1u << 0;
    static constexpr std::uint16_t EvacuateBit = 1u << 1;

    std::uint16_t buttons = 0;
    std::uint16_t unused = 0;
    Engine::Vector2 look;

    // The record's bytes as the device holds them.
    std::array<std::uint8_t, SizeInBytes> ToBytes() const {
        std::array<std::uint8_t, SizeInBytes> bytes{};
        bytes[0] = static_cast<std::uint8_t>(buttons & 0xff);
        bytes[1] = static_cast<std::uint8_t>(buttons >> 8);
        std::uint32_t x = std::bit_cast<std::uint32_t>(look.x);
        std::uint32_t y = std::bit_cast<std::uint32_t>(look.y);
        for (int i = 0; i < 4; ++i) {
            bytes[4 + i] = static_cast<std::uint8_t>(x >> (8 * i));
            bytes[8 + i] = static_cast<std::uint8_t>(y >> (8 * i));
        }
        return bytes;
    }

    static Engine::InputStateLayout Layout() {
        using K = Engine::InputControlKind;
        return {Format,
                SizeInBytes,
                {{"shoot", "Shoot Button", K::Button, static_cast<int>(offsetof(KTVRVirtualDeviceState, buttons)), 0},
                 {"evacuate", "Evacuate Button", K::Button, static_cast<int>(offsetof(KTVRVirtualDeviceState, buttons)), 1},
                 {"look", "Look", K::Vector2, static_cast<int>(offsetof(KTVRVirtualDeviceState, look)), 0}}};
    }
};

static_assert(sizeof(KTVRVirtualDeviceState) == KTVRVirtualDeviceState::SizeInBytes);
static_assert(sizeof(Engine::Vector2) == 8);
static_assert(offsetof(KTVRVirtualDeviceState, buttons) == 0);
static_assert(offsetof(KTVRVirtualDeviceState, look) == 4);
static_assert(std::endian::native == std::endian::little, "the record is read in place as little-endian");

} // namespace Tarsk::Utils
