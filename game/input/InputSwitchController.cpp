/*
 * Passes aiming settings on to the two look controls. Each control is optional, and a missing one
 * is skipped without affecting the other. The setters write separate properties, so they may be
 * called in any order and repeated.
 */
#include "game/input/InputSwitchController.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

using Tarsk::Model::ControllerType;
using Tarsk::Model::HandMode;

void InputSwitchController::SetControllerType(ControllerType type) {
    // Without this check any other value would count as "not touch" below and bring up the
    // joystick.
    if (type != ControllerType::Touch && type != ControllerType::Joypad) return;
    const bool touch = type == ControllerType::Touch;
    if (touchController) touchController->sceneObject()->SetActive(touch);
    if (joystickController) joystickController->sceneObject()->SetActive(!touch);
}

void InputSwitchController::SetSensitivity(float sensitivity) {
    if (touchController) touchController->sensitivity = sensitivity;
    if (joystickController) joystickController->sensitivity = sensitivity;
}

void InputSwitchController::SetHandedness(HandMode handedness) {
    if (!joystickController) return;
    Engine::Ref<Engine::RectTransform> rect = joystickController->rectTransform();
    if (!rect) return;
    // Anchor x runs from 0 at the parent's left edge to 1 at its right, so Left gives 1 and every
    // other value gives 0.
    const float x = handedness == HandMode::Left ? 1.0f : 0.0f;
    rect->SetAnchorMin(Engine::Vector2(x, rect->anchorMin().y));
    rect->SetAnchorMax(Engine::Vector2(x, rect->anchorMax().y));
    // The pivot follows the anchors so that the joystick's own edge meets the parent's edge: at x
    // = 1 it extends leftwards from the right side instead of hanging half outside.
    rect->SetPivot(Engine::Vector2(x, rect->pivot().y));
    // Clears any horizontal offset from the edge; the vertical placement is kept, as in the calls
    // above.
    rect->SetAnchoredPosition(Engine::Vector2(0, rect->anchoredPosition().y));
}

void InputSwitchController::SetupBaseSensitivity(const Tarsk::ViewModels::BaseSensitivities& args) {
    if (joystickController) joystickController->baseJoystickSensitivity = args.baseJoystickSensitvity;
    if (touchController) touchController->baseTouchSensitivity = args.baseTouchSensitvity;
}

// The stored fields of InputSwitchController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::InputSwitchController, Engine::Behaviour, touchController, joystickController)
