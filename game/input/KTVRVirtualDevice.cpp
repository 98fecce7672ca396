#include "game/input/KTVRVirtualDevice.h"

#include "engine/input/InputSystem.h"

namespace Tarsk::Utils {

namespace {
// Weak, so a device dropped by the input system (a test reset removes devices without OnRemoved) is
// never read after it is gone.
std::weak_ptr<KTVRVirtualDevice>& Current() {
    static std::weak_ptr<KTVRVirtualDevice> current;
    return current;
}
} // namespace

void KTVRVirtualDevice::Initialize() {
    // A second registration of the same class and name replaces the first with the same entry.
    Engine::InputSystem::RegisterLayout<KTVRVirtualDevice>(LayoutName,
                                                           Engine::DeviceMatcher().WithInterface(InterfaceName));
}

KTVRVirtualDevice* KTVRVirtualDevice::current() {
    std::shared_ptr<KTVRVirtualDevice> device = Current().lock();
    return device && device->added() ? device.get() : nullptr;
}

void KTVRVirtualDevice::FinishSetup() {
    InputDevice::FinishSetup();
    look = &GetChildControl<Engine::Vector2Control>("look");
    shoot = &GetChildControl<Engine::ButtonControl>("shoot");
    evacuate = &GetChildControl<Engine::ButtonControl>("evacuate");
}

void KTVRVirtualDevice::MakeCurrent() {
    InputDevice::MakeCurrent();
    for (const auto& device : Engine::InputSystem::devices()) {
        if (device.get() == this) {
            Current() = std::static_pointer_cast<KTVRVirtualDevice>(device);
            return;
        }
    }
}

void KTVRVirtualDevice::OnRemoved() {
    InputDevice::OnRemoved();
    if (Current().lock().get() == this) Current().reset();
}

} // namespace Tarsk::Utils
