#pragma once
// The virtual device the on-screen controls of the hunt write into, so the hunt reads aiming, shooting
// and evacuating through input actions bound to "<KTVRVirtualDevice>/look", "/shoot" and "/evacuate".
// Its state is KTVRVirtualDeviceState. One exists while a hunt runs: the hunt's input system adds it
// (or takes the one there is) and removes it when it stops.
#include <memory>

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputStateLayout.h"
#include "game/input/KTVRVirtualDeviceState.h"

namespace Engine {
class InputSystem;
}

namespace Tarsk::Utils {

class KTVRVirtualDevice : public Engine::InputDevice {
public:
    static constexpr const char* LayoutName = "KTVRVirtualDevice";
    static constexpr const char* InterfaceName = "KTVR";

    // Registers the layout "KTVRVirtualDevice" for this class, matched by the interface "KTVR". The
    // game's start-up calls it once; calling it again changes nothing.
    static void Initialize();

    // The device made current last while it is still added; none otherwise.
    static KTVRVirtualDevice* current();

    Engine::Vector2Control* Look() const { return look; }
    Engine::ButtonControl* Shoot() const { return shoot; }
    Engine::ButtonControl* Evacuate() const { return evacuate; }

    void FinishSetup() override;
    void MakeCurrent() override;
    void OnRemoved() override;

    static Engine::InputStateLayout StateLayout() { return KTVRVirtualDeviceState::Layout(); }

private:
    friend class Engine::InputSystem;
    KTVRVirtualDevice() = default;

    Engine::Vector2Control* look = nullptr;
    Engine::ButtonControl* shoot = nullptr;
    Engine::ButtonControl* evacuate = nullptr;
};

} // namespace Tarsk::Utils
