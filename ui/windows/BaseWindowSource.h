#pragma once
#include "ui/windows/IWindowSource.h"

namespace ZEV::WindowManager {

// The base of window sources: a source gives the untyped Create and Destroy; the typed Create of
// IWindowSource turns into the untyped one and casts.
class BaseWindowSource : public virtual IWindowSource {
public:
    using IWindowSource::Create;
    Engine::Task<WindowRef> Create(Engine::Type windowType) override = 0;
    Engine::Task<> Destroy(WindowRef window) override = 0;
};

} // namespace ZEV::WindowManager
