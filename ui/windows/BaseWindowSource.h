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

protected:
    // ArgumentException "Unknown window " and the class's simple name.
    [[noreturn]] static void ThrowUnknownWindow(const Engine::Type& windowType);
    // Destroys the scene object of a script-component window within the call; fails through the task
    // with ArgumentException for any other window.
    static Engine::Task<> DestroyWindowObject(const WindowRef& window);
};

} // namespace ZEV::WindowManager
