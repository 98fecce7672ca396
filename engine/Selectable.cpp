/*
 * Works out the selection state on demand from a few flags, so no stored state can fall out of
 * step with them.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"

namespace Engine {

void Selectable::SetInteractable(bool value) { interactable_ = value; }

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(owner()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: a pressed control under the pointer reports Pressed, not
    // Highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnDisable() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
}

} // namespace Engine
