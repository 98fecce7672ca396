#pragma once
// Controls of a device: views of parts of its state record. Values are read from the device's
// current state; WriteInto writes a value into an event that carries that part of the state.
#include <string>

#include "engine/input/InputStateLayout.h"
#include "engine/math/Vector2.h"

namespace Engine {

class InputDevice;
struct InputEvent;
using InputEventRef = InputEvent*;

class InputControl {
public:
    virtual ~InputControl() = default;
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    const std::string& name() const { return name_; }
    const std::string& displayName() const { return displayName_; }
    // "/<device name>/<control name>".
    const std::string& path() const { return path_; }
    InputDevice& device() const { return *device_; }
    InputControlKind kind() const { return kind_; }
    int byteOffset() const { return offset_; }
    int bit() const { return bit_; }
    // Bytes of the record this control occupies.
    int sizeInBytes() const;

    // The value as a vector: (value, 0) for buttons and axes.
    virtual Vector2 ReadVector() const = 0;

protected:
    InputControl(InputDevice& device, const InputControlLayout& layout);
    // The control's bytes in the event's copy of the state (ArgumentException when it has none).
    std::uint8_t* Bytes(InputEventRef event) const;
    const std::uint8_t* StateBytes() const;

private:
    InputDevice* device_;
    std::string name_;
    std::string displayName_;
    std::string path_;
    InputControlKind kind_;
    int offset_;
    int bit_;
};

class ButtonControl : public InputControl {
public:
    ButtonControl(InputDevice& device, const InputControlLayout& layout) : InputControl(device, layout) {}
    // 1 pressed, 0 released.
    float ReadValue() const;
    bool isPressed() const { return ReadValue() >= pressPoint(); }
    // Below 0: the input system's default press point.
    float pressPoint() const;
    void SetPressPoint(float value) { pressPoint_ = value; }
    // A value at or above 0.5 sets the bit.
    void WriteInto(InputEventRef event, float value) const;
    Vector2 ReadVector() const override { return Vector2(ReadValue(), 0); }

private:
    float pressPoint_ = -1;
};

class AxisControl : public InputControl {
public:
    AxisControl(InputDevice& device, const InputControlLayout& layout) : InputControl(device, layout) {}
    float ReadValue() const;
    void WriteInto(InputEventRef event, float value) const;
    Vector2 ReadVector() const override { return Vector2(ReadValue(), 0); }
};

class Vector2Control : public InputControl {
public:
    Vector2Control(InputDevice& device, const InputControlLayout& layout);
    Vector2 ReadValue() const;
    const AxisControl& x() const { return x_; }
    const AxisControl& y() const { return y_; }
    void WriteInto(InputEventRef event, const Vector2& value) const;
    Vector2 ReadVector() const override { return ReadValue(); }

private:
    AxisControl x_;
    AxisControl y_;
};

} // namespace Engine
