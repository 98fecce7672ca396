#include "ui/layouts/LayoutPutMeInNewLine.h"

namespace ZEV::Layouts {

void LayoutPutMeInNewLine::CreateElementValues(IDynamicLayoutElementValueReceiver& receiver, int myPosition) {
    receiver.SetItemValue(myPosition, MARKER_KEY, ZEV::Base::Boxed());
}

} // namespace ZEV::Layouts

// The stored fields of LayoutPutMeInNewLine's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::LayoutPutMeInNewLine, LayoutModifier)
