#include "engine/UIBehaviour.h"

#include "engine/UiRuntime.h"

namespace Engine {

UIBehaviour::UIBehaviour() {
    SetRunInEditMode(true);
    // UI components need the frame steps (layout, input, tweens) from their first moment on.
    detail::UiRuntime::Get();
}

} // namespace Engine
