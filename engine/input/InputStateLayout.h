#pragma once
// The fixed-layout state record of an input device type, declared once by the type
// (`static InputStateLayout StateLayout()`). Records are little-endian; a Button is one bit of an
// unsigned field, an Axis a float32, a Vector2 two float32 (x first).
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Four characters packed first character lowest.
constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}

enum class InputControlKind { Button, Axis, Vector2 };

struct InputControlLayout {
    std::string name;
    std::string displayName;
    InputControlKind kind = InputControlKind::Button;
    int offset = 0; // bytes from the start of the record
    int bit = 0;    // Button only
};

struct InputStateLayout {
    std::uint32_t format = 0;
    int sizeInBytes = 0;
    std::vector<InputControlLayout> controls;
};

// Picks a registered layout for a device description by its interface name.
class DeviceMatcher {
public:
    DeviceMatcher& WithInterface(std::string interfaceName) {
        interface_ = std::move(interfaceName);
        return *this;
    }
    const std::string& interfaceName() const { return interface_; }

private:
    std::string interface_;
};

struct DeviceDescription {
    std::string interfaceName;
    std::string product;
};

} // namespace Engine
