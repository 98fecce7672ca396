/*
 * Reads and writes control values as single bits and little-endian floats inside raw state bytes.
 * Reads use the device's current record at the control's offset. Writes go into an event, which
 * may hold only a slice of that record, so Bytes checks the device and the range and shifts the
 * offset first.
 */
#include "engine/input/InputControl.h"

#include <cstring>

#include "engine/base/Exceptions.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"

namespace Engine {

InputControl::InputControl(InputDevice& device, const InputControlLayout& layout)
    : device_(&device),
      name_(layout.name),
      displayName_(layout.displayName.empty() ? layout.name : layout.displayName),
      path_("/" + device.name() + "/" + layout.name),
      kind_(layout.kind),
      offset_(layout.offset),
      bit_(layout.bit) {}

int InputControl::sizeInBytes() const {
    switch (kind_) {
    // Counts up to the byte holding the bit: bit 10 needs 1 + 10 / 8 = 2 bytes.
    case InputControlKind::Button: return 1 + bit_ / 8;
    case InputControlKind::Axis: return 4;
    case InputControlKind::Vector2: return 8;
    }
    return 0;
}

const std::uint8_t* InputControl::StateBytes() const { return device_->state().data() + offset_; }

std::uint8_t* InputControl::Bytes(InputEventRef event) const {
    if (!event) throw ArgumentNullException("InputControl.WriteInto: no event");
    if (event->deviceId != device_->deviceId())
        throw ArgumentException("InputControl.WriteInto: the event is not of device '" + device_->name() + "'");
    // The event's data begins at its own offset in the record. A control at 12 in an event
    // starting at 8 gives start 4, so an axis there needs at least 8 bytes of data.
    const int start = offset_ - event->offset;
    if (start < 0 || start + sizeInBytes() > static_cast<int>(event->data.size()))
        throw ArgumentException("InputControl.WriteInto: the event does not hold control '" + name_ + "'");
    return event->data.data() + start;
}

namespace {
// Building the bits from single bytes gives the same value on any host byte order and needs no
// alignment.
float ReadFloat(const std::uint8_t* p) {
    std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}
void WriteFloat(std::uint8_t* p, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}
} // namespace

float ButtonControl::ReadValue() const {
    const std::uint8_t* p = StateBytes();
    // Bit 10 is bit 2 of the second byte.
    return (p[bit() / 8] >> (bit() % 8)) & 1 ? 1.0f : 0.0f;
}

float ButtonControl::pressPoint() const {
    return pressPoint_ >= 0 ? pressPoint_ : InputSystem::settings().defaultButtonPressPoint;
}

// The 0.5 threshold is fixed and does not follow pressPoint(). Other buttons sharing the byte keep
// their bits.
void ButtonControl::WriteInto(InputEventRef event, float value) const {
    std::uint8_t* p = Bytes(event) + bit() / 8;
    const auto mask = static_cast<std::uint8_t>(1u << (bit() % 8));
    *p = value >= 0.5f ? static_cast<std::uint8_t>(*p | mask) : static_cast<std::uint8_t>(*p & ~mask);
}

float AxisControl::ReadValue() const { return ReadFloat(StateBytes()); }
void AxisControl::WriteInto(InputEventRef event, float value) const { WriteFloat(Bytes(event), value); }

namespace {
// Describes one half of a vector as an axis of its own: for "pos" at offset 16, y becomes "pos/y"
// at 20.
InputControlLayout Part(const InputControlLayout& layout, const char* axis, int offset) {
    return {layout.name + "/" + axis, axis, InputControlKind::Axis, layout.offset + offset, 0};
}
} // namespace

Vector2Control::Vector2Control(InputDevice& device, const InputControlLayout& layout)
    : InputControl(device, layout), x_(device, Part(layout, "x", 0)), y_(device, Part(layout, "y", 4)) {}

Vector2 Vector2Control::ReadValue() const {
    const std::uint8_t* p = StateBytes(); // x and y are the two floats there
    return Vector2(ReadFloat(p), ReadFloat(p + 4));
}

void Vector2Control::WriteInto(InputEventRef event, const Vector2& value) const {
    // This one check covers all 8 bytes, so a refused write changes neither half.
    std::uint8_t* p = Bytes(event);
    WriteFloat(p, value.x);
    WriteFloat(p + 4, value.y);
}

} // namespace Engine
