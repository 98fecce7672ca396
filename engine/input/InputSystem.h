#pragma once
// Devices, their layouts and the event queue. The input update runs in the input phase at frame hook
// order -100, before the UI event system: it applies the pointer samples injected since the last
// frame (PointerInput), then processes the queued events in queue order, enabled actions being
// notified inside it; then the legacy key and axis queries take the keys injected since. Events
// queued during a frame are processed in the next frame's update. Events of a removed device are
// dropped.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputStateLayout.h"

namespace Engine {

class InputAction;
namespace detail {
struct InputLayoutEntry;
}

struct InputSystemSettings {
    float defaultButtonPressPoint = 0.5f;
};

class InputSystem {
public:
    // Registers the device type's layout under a name (the layout name bindings use); devices whose
    // description has the matcher's interface get it.
    template <class TDevice>
    static void RegisterLayout(const std::string& name, const DeviceMatcher& matcher = {}) {
        RegisterLayoutOf(typeid(TDevice), name, matcher, TDevice::StateLayout(),
                         [] { return std::shared_ptr<InputDevice>(new TDevice()); });
    }
    // A device of a registered type; InvalidOperationException when the type has no layout.
    template <class TDevice>
    static std::shared_ptr<TDevice> AddDevice() {
        return std::static_pointer_cast<TDevice>(AddDeviceOf(typeid(TDevice)));
    }
    // The layout whose matcher has the description's interface; ArgumentException when none does.
    static std::shared_ptr<InputDevice> AddDevice(const DeviceDescription& description);
    static void RemoveDevice(InputDevice& device);
    static const std::vector<std::shared_ptr<InputDevice>>& devices();
    // The first added device of that type (or derived), none without one.
    template <class TDevice>
    static std::shared_ptr<TDevice> GetDevice() {
        for (const auto& d : devices())
            if (auto t = std::dynamic_pointer_cast<TDevice>(d)) return t;
        return {};
    }
    static InputDevice* GetDeviceById(int deviceId);
    static InputSystemSettings& settings();

    // Copies the event into the queue.
    static void QueueEvent(InputEventRef event);
    // A delta event writing only the control's bytes (a button's bit alone). time < 0: now.
    static void QueueControlEvent(const InputControl& control, float value, double time = -1);
    static void QueueControlEvent(const InputControl& control, const Vector2& value, double time = -1);
    // Seconds on the unscaled clock.
    static double currentTime();

    // Engine use.
    static void Update();
    static void AddEnabledAction(InputAction* action);
    static void RemoveEnabledAction(InputAction* action);
    // Applies an event at once (the pointer samples) and notifies actions.
    static void ProcessEventNow(const InputEvent& event);

private:
    static void RegisterLayoutOf(const std::type_info& type, const std::string& name, const DeviceMatcher& matcher,
                                 InputStateLayout layout, std::function<std::shared_ptr<InputDevice>()> factory);
    static std::shared_ptr<InputDevice> AddDeviceOf(const std::type_info& type);
    static std::shared_ptr<InputDevice> AddFromLayout(const detail::InputLayoutEntry& entry);
};

} // namespace Engine
