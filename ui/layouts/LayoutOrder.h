#pragma once
#include "ui/layouts/LayoutModifier.h"

namespace ZEV::Layouts {

// The flex-box group sorts its children by order, then by index.
class LayoutOrder : public LayoutModifier {
public:
    int Order() const { return order; }
    void SetOrder(int value) { UpdateValue(order, value); }

    ENGINE_DECLARE_FIELDS(LayoutOrder)

private:
    int order = 0;
};

} // namespace ZEV::Layouts
