#pragma once
#include "ui/windows/IIntentDefinitionSource.h"
#include "ui/windows/IWindowAnimationSource.h"
#include "ui/windows/IWindowSource.h"

namespace ZEV::WindowManager {

// One object that gives a window manager all three of its services.
class IWindowManagerConductor : public virtual IWindowSource,
                                public virtual IIntentDefinitionSource,
                                public virtual IWindowAnimationSource {};

} // namespace ZEV::WindowManager
