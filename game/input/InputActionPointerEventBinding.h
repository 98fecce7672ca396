#pragma once
// Makes the plain button on the same object go through its pressed and released handling when the
// referenced input action starts and is canceled (a hardware or virtual-device press shows on the
// on-screen button). Without a button, or without an action, it does nothing.
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/PointerEventData.h"

namespace Tarsk::Utils {

class InputActionPointerEventBinding : public Engine::Behaviour {
public:
    Engine::InputActionReference inputActionReference;
    ENGINE_DECLARE_FIELDS(InputActionPointerEventBinding)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStarted(const Engine::InputAction::CallbackContext& context);
    void OnCanceled(const Engine::InputAction::CallbackContext& context);

    Engine::PointerEventData pointerEventData;
    Engine::Ref<Engine::Button> button;
    bool listening = false;
};

} // namespace Tarsk::Utils
