/*
 * Translates pointer events and the joystick's direction into input events for the current virtual
 * device. Each handler asks CurrentDevice first and gives up when there is none. Shoot and
 * evacuate then go through QueueButton, while both look controls scale their input and queue it
 * for the same "look" control.
 */
#include "game/input/OnScreenControls.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/log/LogManager.h"
#include "engine/ui/events/PointerEventData.h"

namespace Tarsk::Input {

namespace detail {

// The flag belongs to the calling component and is not set back here, so a device that appears and
// later goes away causes no second warning.
Utils::KTVRVirtualDevice* CurrentDevice(bool& warned, const char* component) {
    Utils::KTVRVirtualDevice* device = Utils::KTVRVirtualDevice::current();
    if (!device && !warned) {
        warned = true;
        std::string message = "there is no current KTVRVirtualDevice; the control's events are dropped";
        Engine::LogManager::GetLogger(component)->Warn(message);
    }
    return device;
}

void QueueButton(Utils::KTVRVirtualDevice& device, const Engine::ButtonControl& button, float value) {
    // Shoot and evacuate share the same button bits, so the event starts from the present state.
    // With evacuate held, buttons is 2; writing shoot as 1 makes it 3, and evacuate stays pressed.
    Engine::InputEventBuffer snapshot = Engine::InputEventBuffer::Snapshot(device);
    button.WriteInto(snapshot.eventRef(), value);
    Engine::InputSystem::QueueEvent(snapshot.eventRef());
} // the buffer is released here

} // namespace detail

void OnScreenShoot::OnPointerDown(Engine::PointerEventData&) {
    Utils::KTVRVirtualDevice* device = detail::CurrentDevice(warnedNoDevice, "OnScreenShoot");
    if (!device) return;
    // If shoot still reads as pressed, 0 is queued before 1, so the events carry a release
    // followed by a new press. Another 1 alone would change nothing in the state. When shoot is
    // up, just the 1 is queued.
    if (device->Shoot()->isPressed()) detail::QueueButton(*device, *device->Shoot(), 0);
    detail::QueueButton(*device, *device->Shoot(), 1);
}

void OnScreenShoot::OnPointerUp(Engine::PointerEventData&) {
    Utils::KTVRVirtualDevice* device = detail::CurrentDevice(warnedNoDevice, "OnScreenShoot");
    if (device) detail::QueueButton(*device, *device->Shoot(), 0);
}

void OnScreenEvacuate::OnPointerDown(Engine::PointerEventData&) { Write(1); }
void OnScreenEvacuate::OnPointerUp(Engine::PointerEventData&) { Write(0); }
// A drop ends the press just as a pointer up does; if both arrive, the second only writes 0 again.
void OnScreenEvacuate::OnDrop(Engine::PointerEventData&) { Write(0); }

void OnScreenEvacuate::Write(float value) {
    Utils::KTVRVirtualDevice* device = detail::CurrentDevice(warnedNoDevice, "OnScreenEvacuate");
    if (device) detail::QueueButton(*device, *device->Evacuate(), value);
}

void OnScreenLook::OnDrag(Engine::PointerEventData& eventData) {
    Utils::KTVRVirtualDevice* device = detail::CurrentDevice(warnedNoDevice, "OnScreenLook");
    if (!device) return;
    Engine::Vector2 delta = eventData.delta();
    // For example, a movement of (10, -4) with base 2 and sensitivity 1.5 gives (30, -12).
    Engine::Vector2 value(delta.x * baseTouchSensitivity * sensitivity, delta.y * baseTouchSensitivity * sensitivity);
    Engine::InputSystem::QueueControlEvent(*device->Look(), value, Engine::InputSystem::currentTime());
}

void OnJoystickLook::Awake() { joystickComponent = GetComponent<Engine::OnScreenJoystick>(); }

// Writes even when the joystick is at rest, so while this runs its value replaces whatever a drag
// has put into the shared "look" control.
void OnJoystickLook::Update() {
    Utils::KTVRVirtualDevice* device = detail::CurrentDevice(warnedNoDevice, "OnJoystickLook");
    if (!device || !joystickComponent) return;
    Engine::Vector2 direction = joystickComponent->direction();
    // The curve shapes each axis before scaling. With the default straight curve, base 35 and
    // sensitivity 1, a direction of (0.5, -1) gives (17.5, -35), and a centred stick gives (0, 0).
    Engine::Vector2 value(inputProcessor.Evaluate(direction.x) * baseJoystickSensitivity * sensitivity,
                          inputProcessor.Evaluate(direction.y) * baseJoystickSensitivity * sensitivity);
    Engine::InputSystem::QueueControlEvent(*device->Look(), value, Engine::InputSystem::currentTime());
}

} // namespace Tarsk::Input

// The stored fields of OnScreenControls's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Input::OnScreenShoot, Engine::Behaviour)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Input::OnScreenEvacuate, Engine::Behaviour)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Input::OnScreenLook, Engine::Behaviour, baseTouchSensitivity, sensitivity)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Input::OnJoystickLook, Engine::Behaviour, inputProcessor, baseJoystickSensitivity,
                             sensitivity)
