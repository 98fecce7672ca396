#pragma once
#include "ui/layouts/Adapter.h"

namespace ZEV::Layouts {

// One element a layout shows now, and its position.
class DynamicLayoutCreatedElement {
public:
    DynamicLayoutCreatedElement(int position, ElementRef rectTransform)
        : position_(position), rectTransform_(std::move(rectTransform)) {}

    int Position() const { return position_; }
    const ElementRef& RectTransform() const { return rectTransform_; }

private:
    int position_;
    ElementRef rectTransform_;
};

} // namespace ZEV::Layouts
