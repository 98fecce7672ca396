#pragma once
// Applies the player's aiming settings and the content's base sensitivities to the hunt's two look
// controls: only the chosen one is shown, both get the sensitivity modifier, and the joystick is placed
// at the edge for the player's hand.
#include "engine/scene/Behaviour.h"
#include "game/input/BaseSensitivities.h"
#include "game/input/OnScreenControls.h"
#include "game/player/PlayerSettings.h"

class InputSwitchController : public Engine::Behaviour {
public:
    Engine::Ref<Tarsk::Input::OnScreenLook> touchController;
    Engine::Ref<Tarsk::Input::OnJoystickLook> joystickController;

    // Touch shows the drag area and hides the joystick, Joypad the other way round; other values
    // change nothing.
    void SetControllerType(Tarsk::Model::ControllerType type);
    // Both controls, the hidden one too.
    void SetSensitivity(float sensitivity);
    // The joystick at the left edge of its parent for the right hand, at the right edge for the left.
    void SetHandedness(Tarsk::Model::HandMode handedness);
    void SetupBaseSensitivity(const Tarsk::ViewModels::BaseSensitivities& args);

    ENGINE_DECLARE_FIELDS(InputSwitchController)
};
