/*
 * Holds the elements of one reorder by value, in the order given, and hands them out read-only;
 * positions and rectangles are not checked here.
 */
#pragma once
#include <vector>

#include "ui/layouts/DynamicLayoutReorderElement.h"

namespace ZEV::Layouts {

// What a reorder animation moves.
class DynamicLayoutReorder {
public:
    explicit DynamicLayoutReorder(std::vector<DynamicLayoutReorderElement> elements)
        : elements_(std::move(elements)) {}

    const std::vector<DynamicLayoutReorderElement>& Elements() const { return elements_; }

private:
    std::vector<DynamicLayoutReorderElement> elements_;
};

} // namespace ZEV::Layouts
