#pragma once
#include <string>

#include "core/base/Boxed.h"

namespace ZEV::Layouts {

// An items source that keeps per-element values handed to it (by layout modifiers).
class IDynamicLayoutElementValueReceiver {
public:
    virtual ~IDynamicLayoutElementValueReceiver() = default;
    virtual void SetItemValue(int position, const std::string& key, const ZEV::Base::Boxed& value) = 0;
};

} // namespace ZEV::Layouts
