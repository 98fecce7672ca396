/*
 * Offers the scroll algorithm to anchors whose layout sits two levels below a scroll view: Accept
 * inspects the hierarchy, and Create binds a new algorithm to the anchor without repeating that
 * check.
 */
#include "ui/layouts/DynamicLayoutAdvancedRectScrollAnchorAlgorithmDefinition.h"

#include "engine/ui/ScrollRect.h"
#include "ui/layouts/AdvancedScrollRect.h"
#include "ui/layouts/DynamicLayout.h"
#include "ui/layouts/DynamicLayoutAdvancedRectScrollAnchorAlgorithm.h"

namespace ZEV::Layouts {

bool DynamicLayoutAdvancedRectScrollAnchorAlgorithmDefinition::Accept(
    const Engine::Ref<DynamicLayout>& layout) {
    if (!layout) return false;
    auto parent = layout->transform()->parent();
    // A layout without a parent has no second level to look at, so the step up is taken only when
    // the first one found something.
    auto grandParent = parent ? parent->parent() : Engine::Ref<Engine::Transform>();
    if (!grandParent) return false;
    return grandParent->GetComponent<Engine::ScrollRect>() || grandParent->GetComponent<AdvancedScrollRect>();
}

std::shared_ptr<DynamicLayoutAnchorAlgorithm>
DynamicLayoutAdvancedRectScrollAnchorAlgorithmDefinition::Create(
    const Engine::Ref<DynamicLayoutAnchor>& anchor) {
    return std::make_shared<DynamicLayoutAdvancedRectScrollAnchorAlgorithm>(anchor);
}

} // namespace ZEV::Layouts
