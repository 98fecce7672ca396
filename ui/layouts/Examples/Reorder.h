#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

namespace ZEV::Layouts::Examples {

// Buttons that reorder what the AdapterSource on the same object gave every active dynamic layout:
// reverse, or move the first element to the end. A list without elements is left alone.
class Reorder : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> reverseButton;
    Engine::Ref<Engine::Button> moveFirstElementOnEnd;

    ENGINE_DECLARE_FIELDS(Reorder)

protected:
    void Awake() override;

private:
    void ReverseAll();
    void MoveFirstToEndAll();
};

} // namespace ZEV::Layouts::Examples
