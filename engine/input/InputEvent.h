#pragma once
// Device state events. A state event carries the device's whole record, a delta event only some of
// its bytes (one control's); a single-bit delta (a button) carries a mask so it writes that bit alone.
// Events are queued with InputSystem::QueueEvent and processed in the next input update.
#include <cstdint>
#include <vector>

#include "engine/input/InputStateLayout.h"

namespace Engine {

class InputDevice;

struct InputEvent {
    static constexpr std::uint32_t StateEvent = FourCC('S', 'T', 'A', 'T');
    static constexpr std::uint32_t DeltaStateEvent = FourCC('D', 'L', 'T', 'A');

    std::uint32_t type = StateEvent;
    int deviceId = 0;
    double time = 0;
    int offset = 0;          // of data within the record
    std::uint8_t mask = 0xff; // applied to the first byte; 0xff writes whole bytes
    std::vector<std::uint8_t> data;
};

using InputEventRef = InputEvent*;

// A temporary event holding a copy of a device's whole state, released when it goes out of scope.
//     auto snapshot = InputEventBuffer::Snapshot(*device);
//     device->look->WriteInto(snapshot.eventRef(), value);
//     InputSystem::QueueEvent(snapshot.eventRef());
class InputEventBuffer {
public:
    static InputEventBuffer Snapshot(const InputDevice& device, double time = -1);
    InputEventRef eventRef() { return &event_; }
    const InputEvent& event() const { return event_; }

private:
    InputEventBuffer() = default;
    InputEvent event_;
};

} // namespace Engine
