/*
 * Fills the place of an anchor algorithm where no scrolling is wanted: both moves ignore their
 * position and return at once.
 */
#pragma once
#include "ui/layouts/DynamicLayoutAnchorAlgorithm.h"

namespace ZEV::Layouts {

// Never scrolls; the nearest element is 0.
class EmptyDynamicLayoutAnchorAlgorithm : public DynamicLayoutAnchorAlgorithm {
public:
    using DynamicLayoutAnchorAlgorithm::DynamicLayoutAnchorAlgorithm;
    void MoveToElementImmediately(int) override {}
    void MoveToElement(int) override {}
    // Gives 0 even for a layout without elements, so the result does not prove that element 0
    // exists.
    int GetNearestElement(bool) override { return 0; }
};

} // namespace ZEV::Layouts
