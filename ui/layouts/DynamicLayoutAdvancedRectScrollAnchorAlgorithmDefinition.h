#pragma once
#include "ui/layouts/IDynamicLayoutAnchorAlgorithmDefinition.h"

namespace ZEV::Layouts {

// Serves a layout that is the content of a scroll view: its grandparent carries a standard scroll
// view or an AdvancedScrollRect (scroll view, viewport, layout).
class DynamicLayoutAdvancedRectScrollAnchorAlgorithmDefinition
    : public IDynamicLayoutAnchorAlgorithmDefinition {
public:
    bool Accept(const Engine::Ref<DynamicLayout>& layout) override;
    std::shared_ptr<DynamicLayoutAnchorAlgorithm>
    Create(const Engine::Ref<DynamicLayoutAnchor>& anchor) override;
};

} // namespace ZEV::Layouts
