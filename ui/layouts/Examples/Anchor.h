#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace ZEV::Layouts::Examples {

// Buttons that anchor every active DynamicLayoutAnchor on this object and below to the element whose
// position the input field holds. A text that is not a decimal integer fails the click with
// FormatException and moves nothing.
class Anchor : public Engine::Behaviour {
public:
    Engine::Ref<Engine::InputField> positionInput;
    Engine::Ref<Engine::Button> moveButton;
    Engine::Ref<Engine::Button> moveImmediatelyButton;

    ENGINE_DECLARE_FIELDS(Anchor)

protected:
    void Awake() override;

private:
    void Move(bool immediately);
};

} // namespace ZEV::Layouts::Examples
