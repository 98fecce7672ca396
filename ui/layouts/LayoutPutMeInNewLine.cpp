#include "ui/layouts/LayoutPutMeInNewLine.h"

namespace ZEV::Layouts {

void LayoutPutMeInNewLine::CreateElementValues(IDynamicLayoutElementValueReceiver& receiver, int myPosition) {
    receiver.SetItemValue(myPosition, MARKER_KEY, ZEV::Base::Boxed());
}

} // namespace ZEV::Layouts
