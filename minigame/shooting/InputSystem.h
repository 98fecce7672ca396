#pragma once
// Where the player looks: while aiming is on, every frame turns the look-around action's value into
// degrees (sensitivity per screen width, touch inertia, field-of-view correction, aim assist) and
// rotates the player rig within its limits, then moves the camera rig by hand.
// Not to be confused with Engine::InputSystem, the device registry.
#include <memory>

#include "engine/cameras/CameraBrain.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "game/context/ISettingsSystem.h"
#include "game/context/System.h"
#include "game/input/KTVRVirtualDevice.h"
#include "minigame/shooting/InputSettings.h"
#include "minigame/shooting/PlayerController.h"

namespace Tarsk::Systems {

class InputSystem : public System {
public:
    explicit InputSystem(Project::Settings::InputSettings settings);

    float AimAssistMultiplier = 1;
    float Inertia = 10;
    float Sensitivity = 100;
    // This frame's look delta in degrees (x about the vertical axis, y about the horizontal one); one
    // value for the whole program, put back to (0, 0) by the engine's test reset.
    static Engine::Vector2 Input;

    void UpdateSensitivity(float sensitivity, float inertia);
    void UpdateAimAssist(float aimAssistMultiplier) { AimAssistMultiplier = aimAssistMultiplier; }
    void ResetAimAssist() { AimAssistMultiplier = 1; }
    // Keeps the location's camera-rig brain and updates it once.
    void Load(Engine::Ref<Engine::CameraBrain> brain);
    void StartAiming();
    void StopAiming() { isAiming = false; }
    bool IsAiming() const { return isAiming; }
    const std::shared_ptr<Utils::KTVRVirtualDevice>& Device() const { return device; }
    const Project::Settings::InputSettings& Settings() const { return settings; }

    // previousRotation turned by the input (up looks up, right turns right), pitch and yaw held in
    // their limits (the minimum wins when a pair crosses), roll removed.
    static Engine::Quaternion CalculateRotation(Engine::Vector2 input, const Engine::Quaternion& previousRotation,
                                                Controllers::MinMax angleX, Controllers::MinMax angleY);

    // The per-frame look update (the context's update step runs it).
    void UpdateLook();

protected:
    Engine::Task<> InitImpl() override;
    Engine::Task<> StopImpl() override;
    void OnUpdateImpl() override { UpdateLook(); }

private:
    Project::Settings::InputSettings settings;
    std::shared_ptr<ISettingsSystem> userSettings;
    Engine::Ref<Controllers::PlayerController> playerController;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::CameraBrain> rigBrain;
    Engine::Vector2 prevInputVector;
    bool isAiming = false;
    std::shared_ptr<Utils::KTVRVirtualDevice> device;
};

} // namespace Tarsk::Systems
