#pragma once
#include "ui/layouts/LayoutModifier.h"

namespace ZEV::Layouts {

// Ends the line after its element (the flex-box group looks for the component).
class LayoutBreakLineAfterMe : public LayoutModifier {
public:
    ENGINE_DECLARE_FIELDS(LayoutBreakLineAfterMe)
};

} // namespace ZEV::Layouts
