/*
 * Keeps an element's reference together with its position and rectangle before and after a
 * reorder, set in the constructor and read through const accessors.
 */
#pragma once
#include "engine/math/Rect.h"
#include "ui/layouts/Adapter.h"

namespace ZEV::Layouts {

// One element of a reorder: where it stood and where it goes, rectangles in the layout's top-down space.
class DynamicLayoutReorderElement {
public:
    // The rectangles are stored as passed and not derived from the positions, so the caller must
    // supply values that belong together.
    DynamicLayoutReorderElement(ElementRef rectTransform, int originalPosition, int targetPosition,
                                Engine::Rect originalRect, Engine::Rect targetRect)
        : rectTransform_(std::move(rectTransform)), originalPosition_(originalPosition),
          targetPosition_(targetPosition), originalRect_(originalRect), targetRect_(targetRect) {}

    const ElementRef& RectTransform() const { return rectTransform_; }
    int OriginalPosition() const { return originalPosition_; }
    int TargetPosition() const { return targetPosition_; }
    const Engine::Rect& OriginalRect() const { return originalRect_; }
    const Engine::Rect& TargetRect() const { return targetRect_; }

private:
    ElementRef rectTransform_;
    int originalPosition_;
    int targetPosition_;
    Engine::Rect originalRect_;
    Engine::Rect targetRect_;
};

} // namespace ZEV::Layouts
