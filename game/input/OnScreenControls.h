#pragma once
// The on-screen controls of the hunt. None acts on the game: each writes into the current
// KTVRVirtualDevice, which the hunt reads through input actions. A button event is a snapshot of the
// device's whole state with one control changed, so the other controls keep their values; a look event
// is a delta event of "look" alone. A control event while no device is current queues nothing and logs
// one warning per component.
#include <string>

#include "engine/input/InputControl.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/input/KTVRVirtualDevice.h"

namespace Tarsk::Input {

namespace detail {
// The current device, or none with one warning per `warned` flag.
Utils::KTVRVirtualDevice* CurrentDevice(bool& warned, const char* component);
// Queues a snapshot of the device's state with the button written to `value`.
void QueueButton(Utils::KTVRVirtualDevice& device, const Engine::ButtonControl& button, float value);
} // namespace detail

// Every touch on the shoot button starts a fresh press: a press while shoot is held first releases it.
class OnScreenShoot : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    ENGINE_DECLARE_FIELDS(OnScreenShoot)

private:
    bool warnedNoDevice = false;
};

class OnScreenEvacuate : public Engine::Behaviour,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IDropHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnDrop(Engine::PointerEventData& eventData) override;
    ENGINE_DECLARE_FIELDS(OnScreenEvacuate)

private:
    void Write(float value);
    bool warnedNoDevice = false;
};

// Aiming by dragging: each drag writes the drag's movement × baseTouchSensitivity × sensitivity into
// "look". Nothing writes zero when the drag stops; the hunt uses a look value only in a frame in which
// its look action fired.
class OnScreenLook : public Engine::Behaviour, public Engine::IDragHandler {
public:
    float baseTouchSensitivity = 1;
    float sensitivity = 1;

    void Setup(float sens) { sensitivity = sens; }
    void SetBaseSens(float baseSensitivity) { baseTouchSensitivity = baseSensitivity; }
    void OnDrag(Engine::PointerEventData& eventData) override;
    ENGINE_DECLARE_FIELDS(OnScreenLook)

private:
    bool warnedNoDevice = false;
};

// Aiming with the on-screen joystick on the same object: every frame, also at rest, writes
// inputProcessor(axis) × baseJoystickSensitivity × sensitivity per axis into "look".
class OnJoystickLook : public Engine::Behaviour {
public:
    Engine::AnimationCurve inputProcessor = Engine::AnimationCurve::Linear(-1, -1, 1, 1);
    float baseJoystickSensitivity = 35;
    Engine::Ref<Engine::OnScreenJoystick> joystickComponent;
    float sensitivity = 1;

    void Setup(float sens) { sensitivity = sens; }
    void SetBaseSens(float baseSensitivity) { baseJoystickSensitivity = baseSensitivity; }
    ENGINE_DECLARE_FIELDS(OnJoystickLook)

protected:
    void Awake() override;
    void Update() override;

private:
    bool warnedNoDevice = false;
};

} // namespace Tarsk::Input
