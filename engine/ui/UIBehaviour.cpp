#include "engine/ui/UIBehaviour.h"

#include "engine/ui/UiRuntime.h"

namespace Engine {

UIBehaviour::UIBehaviour() {
    SetRunInEditMode(true);
    // UI components need the frame steps (layout, input, tweens) from their first moment on.
    detail::UiRuntime::Get();
}

} // namespace Engine

// The stored fields of UIBehaviour's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::UIBehaviour, Behaviour)
