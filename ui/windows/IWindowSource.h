#pragma once
#include "engine/tasks/Task.h"
#include "engine/scene/Type.h"
#include "ui/windows/IWindow.h"
#include "ui/windows/WindowCast.h"

namespace ZEV::WindowManager {

// Makes and disposes of windows. Window classes are Engine::Type values; a class overriding the
// untyped Create brings the typed one back with `using IWindowSource::Create;`.
class IWindowSource {
public:
    virtual ~IWindowSource() = default;

    // Creates by the class TWindow and casts: none passes as none, a window of another class fails
    // with InvalidCastException (it has been created all the same).
    template <class TWindow>
    Engine::Task<Engine::Ref<TWindow>> Create() {
        return detail::CastWindowTask<TWindow>(Create(Engine::Type::Of<TWindow>()));
    }
    virtual Engine::Task<WindowRef> Create(Engine::Type windowType) = 0;
    virtual Engine::Task<> Destroy(WindowRef window) = 0;
};

} // namespace ZEV::WindowManager
