/*
 * Binds the shared layout code to a vertical stack: each step passes its axis, 0 for horizontal
 * and 1 for vertical, with true as the constant second argument.
 */
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace Engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step runs first, and in the horizontal pass only.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }

void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }

void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

} // namespace Engine

// The stored fields of VerticalLayoutGroup's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
