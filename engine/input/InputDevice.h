#pragma once
// An input device: a state record laid out as its type declares (static InputStateLayout
// StateLayout()) and the controls over it. Devices are made by InputSystem::AddDevice, which runs
// FinishSetup, OnAdded, then MakeCurrent; a device is made current again whenever an event of it is
// processed, and RemoveDevice runs OnRemoved.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputStateLayout.h"

namespace Engine {

namespace detail {
struct InputDeviceAccess;
}

class InputDevice {
public:
    virtual ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    const std::string& name() const { return name_; }
    const std::string& layout() const { return layout_; }
    int deviceId() const { return deviceId_; }
    bool added() const { return added_; }

    virtual void FinishSetup() {}
    virtual void MakeCurrent() {}
    virtual void OnAdded() {}
    virtual void OnRemoved() {}

    // The control of that name; ArgumentException naming it when there is none of that kind.
    template <class T>
    T& GetChildControl(std::string_view name) const;
    InputControl* TryGetChildControl(std::string_view name) const;
    const std::vector<InputControl*>& allControls() const { return all_; }

    const std::vector<std::uint8_t>& state() const { return state_; }
    const InputStateLayout& stateLayout() const { return stateLayout_; }

protected:
    InputDevice() = default;

private:
    friend class InputSystem;
    friend struct detail::InputDeviceAccess;
    void Setup(std::string layoutName, int id, InputStateLayout layout);
    [[noreturn]] void ThrowNoControl(std::string_view name) const;

    std::string name_;
    std::string layout_;
    int deviceId_ = 0;
    bool added_ = false;
    InputStateLayout stateLayout_;
    std::vector<std::uint8_t> state_;
    std::vector<std::unique_ptr<InputControl>> controls_;
    std::vector<InputControl*> all_;
};

template <class T>
T& InputDevice::GetChildControl(std::string_view name) const {
    if (auto* t = dynamic_cast<T*>(TryGetChildControl(name))) return *t;
    ThrowNoControl(name);
}

} // namespace Engine
