#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/base/ISetupable.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "engine/scene/Type.h"
#include "ui/windows/IWindow.h"
#include "ui/windows/Intent.h"
#include "ui/windows/WindowCast.h"

namespace ZEV::WindowManager {

// The windows of one layer, as view models and game code see them. The opening operations complete
// with the new window as soon as it has been created; the transition goes on after that (await the
// window's WaitForClose to wait for it to close). A class overriding the by-intent operations brings
// the by-model ones back with `using IWindowManager::AddWindow;` (and the others).
class IWindowManager {
public:
    virtual ~IWindowManager() = default;

    virtual Engine::EventHandle AddTransparencyChangedListener(Engine::Delegate<> listener) = 0;
    virtual bool RemoveTransparencyChangedListener(const Engine::Delegate<>& listener) = 0;
    virtual bool RemoveTransparencyChangedListener(Engine::EventHandle handle) = 0;
    virtual bool IsTransparent() const = 0;

    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> AddWindow(TModel model) {
        return Open<TWindow, TModel>(OpenMode::Add, std::move(model));
    }
    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> ChangeWindow(TModel model) {
        return Open<TWindow, TModel>(OpenMode::Change, std::move(model));
    }
    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> OverlayWindow(TModel model) {
        return Open<TWindow, TModel>(OpenMode::Overlay, std::move(model));
    }
    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> UnderlayWindow(TModel model) {
        return Open<TWindow, TModel>(OpenMode::Underlay, std::move(model));
    }
    virtual Engine::Task<> BackToPreviousWindow() = 0;
    virtual Engine::Task<WindowRef> AddWindow(std::shared_ptr<const Intent<>> intent) = 0;
    virtual Engine::Task<WindowRef> ChangeWindow(std::shared_ptr<const Intent<>> intent) = 0;
    virtual Engine::Task<WindowRef> OverlayWindow(std::shared_ptr<const Intent<>> intent) = 0;
    virtual Engine::Task<> ExecuteNextTask() = 0;

protected:
    enum class OpenMode { Add, Change, Overlay, Underlay };
    // Hands a created window its model.
    using WindowSetup = std::function<void(const WindowRef&)>;

    // The by-model operations without their static types: creates a window of windowType (failing
    // with InvalidCastException when the source answers another class) and starts the step.
    virtual Engine::Task<WindowRef> OpenWindow(OpenMode mode, Engine::Type windowType, WindowSetup setup) = 0;

private:
    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> Open(OpenMode mode, TModel model) {
        static_assert(std::is_convertible_v<TWindow*, IWindow<>*> && std::is_convertible_v<TWindow*, IWindow<TModel>*>,
                      "TWindow must be an IWindow<TModel>");
        WindowSetup setup = [model = std::move(model)](const WindowRef& window) {
            window.template Cast<Base::ISetupable<TModel>>()->Setup(model);
        };
        return detail::CastWindowTask<TWindow>(OpenWindow(mode, Engine::Type::Of<TWindow>(), std::move(setup)));
    }
};

} // namespace ZEV::WindowManager
