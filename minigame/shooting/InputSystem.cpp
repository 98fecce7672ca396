/*
 * Turns the look action's value into a rotation of the player rig, once per frame while aiming.
 * InitImpl provides the virtual device, the enabled action and the user settings; StartAiming then
 * fetches the player, camera and rig brain that UpdateLook works with. Missing pieces are
 * tolerated: without a player the delta is still computed and published in Input, and without a
 * camera the base focal length stands in.
 */
#include "minigame/shooting/InputSystem.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "game/context/IContext.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationSystem.h"

namespace Tarsk::Systems {

Engine::Vector2 InputSystem::Input;

namespace {
const bool inputResetRegistered = [] {
    Engine::Application::AddResetHook([] { InputSystem::Input = Engine::Vector2(); });
    return true;
}();

// Brings an angle from 0..360 into -180..180 so that it can be compared with limits around zero:
// 350 becomes -10, 180 stays 180.
float Signed(float angle) { return angle > 180 ? angle - 360 : angle; }
} // namespace

InputSystem::InputSystem(Project::Settings::InputSettings settings) : settings(std::move(settings)) {
    (void)inputResetRegistered;
}

void InputSystem::UpdateSensitivity(float sensitivity, float inertia) {
    Sensitivity = sensitivity;
    Inertia = inertia;
}

Engine::Task<> InputSystem::InitImpl() {
    device = Engine::InputSystem::GetDevice<Utils::KTVRVirtualDevice>();
    if (!device) device = Engine::InputSystem::AddDevice<Utils::KTVRVirtualDevice>();
    if (auto* look = settings.lookAroundAction.action()) look->Enable();
    if (auto context = Context()) userSettings = context->Get<ISettingsSystem>();
    co_return;
}

Engine::Task<> InputSystem::StopImpl() {
    if (device) Engine::InputSystem::RemoveDevice(*device);
    device.reset();
    if (auto* look = settings.lookAroundAction.action()) look->Disable();
    co_return;
}

void InputSystem::Load(Engine::Ref<Engine::CameraBrain> brain) {
    rigBrain = std::move(brain);
    if (rigBrain) rigBrain->ManualUpdate();
}

void InputSystem::StartAiming() {
    AimAssistMultiplier = 1;
    if (auto context = Context()) {
        if (auto player = context->Get<Controllers::PlayerController>()) playerController = Engine::Ref<Controllers::PlayerController>(player.get());
        if (auto location = context->Get<LocationSystem>())
            if (location->CameraController) camera = location->CameraController->Camera();
    }
    rigBrain = Engine::Object::FindObjectOfType<Engine::CameraBrain>();
    // Forgets the last vector, so that coasting left over from an earlier aiming phase does not
    // turn the view.
    prevInputVector = Engine::Vector2();
    isAiming = true;
}

void InputSystem::UpdateLook() {
    if (!isAiming) return;
    Engine::InputAction* look = settings.lookAroundAction.action();
    Engine::Vector2 v = look ? look->ReadValue<Engine::Vector2>() : Engine::Vector2();
    std::shared_ptr<Model::IPlayerSettingsModel> player = userSettings ? userSettings->PlayerSettings() : nullptr;
    bool touch = !player || player->ControllerType()->Value() == Model::ControllerType::Touch;
    // On touch, a frame in which the action did not fire coasts on the last vector. With an
    // inertia of 10 and a frame of 0.02 s, 0.8 of it is kept: 10 becomes 8, then 6.4.
    if (touch && !(look && look->triggered())) {
        // A frame longer than 1 / Inertia stops the coasting instead of turning the view backwards.
        float keep = std::max(0.0f, 1.0f - Inertia * Engine::Time::deltaTime());
        v = prevInputVector * keep;
    }
    // Stored before scaling, otherwise sensitivity and aim assist would be applied again in each
    // coasting frame.
    prevInputVector = v;
    float width = static_cast<float>(Engine::Screen::currentResolution().width);
    float focal = camera ? camera->focalLength() : settings.baseFocalLength;
    float fovScale = focal != 0 ? settings.baseFocalLength / focal : 1.0f;
    // Both axes are divided by the width, so equal swipes turn equally far. A value of 192 on a
    // width of 1920 with sensitivity 100 gives 10 degrees; a focal length of 60 against a base of
    // 30 halves that to 5.
    Input = (v / width) * (AimAssistMultiplier * Sensitivity * fovScale);
    if (playerController)
        playerController->SetLocalRotation(
            CalculateRotation(Input, playerController->LocalRotation(), playerController->angleX, playerController->angleY));
    // Comes after the player's rotation, so the camera rig already follows this frame's look.
    if (rigBrain) rigBrain->ManualUpdate();
}

Engine::Quaternion InputSystem::CalculateRotation(Engine::Vector2 input, const Engine::Quaternion& previousRotation,
                                                  Controllers::MinMax angleX, Controllers::MinMax angleY) {
    // The turn is applied in the rig's own axes, which can bring in roll; rebuilding from pitch
    // and yaw below drops it.
    Engine::Quaternion q = previousRotation * Engine::Quaternion::Euler(-input.y, input.x, 0);
    Engine::Vector3 euler = q.eulerAngles();
    float pitch = std::max(angleX.min, std::min(angleX.max, Signed(euler.x)));
    float yaw = std::max(angleY.min, std::min(angleY.max, Signed(euler.y)));
    return Engine::Quaternion::Euler(pitch, yaw, 0);
}

} // namespace Tarsk::Systems
