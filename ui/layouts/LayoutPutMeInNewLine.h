#pragma once
#include <string>

#include "ui/layouts/LayoutModifier.h"

namespace ZEV::Layouts {

// Starts a new line before its element: the flex-box group looks for the component, a generator for
// the element value it hands out.
class LayoutPutMeInNewLine : public LayoutModifier {
public:
    static inline const std::string MARKER_KEY = "PutMeInNewLine";

    void CreateElementValues(IDynamicLayoutElementValueReceiver& receiver, int myPosition) override;

    ENGINE_DECLARE_FIELDS(LayoutPutMeInNewLine)
};

} // namespace ZEV::Layouts
