#pragma once
#include <memory>

#include "core/base/ISetupable.h"
#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/windows/AnimationType.h"
#include "ui/windows/IWindowLifecycle.h"
#include "ui/windows/WindowState.h"

namespace ZEV::WindowManager {

class ITransitionAnimation;
class IWindowAnimation;

template <class... T>
class IWindow;

// A screen with a life cycle, implemented by components and held through Engine::Ref<IWindow<>>.
// An implementation keeps its event as the member `transparencyChanged`; through the interface a
// listener is added and removed here.
template <>
class IWindow<> : public virtual IWindowLifecycle {
public:
    // Raised when IsTransparent may have changed.
    virtual Engine::EventHandle AddTransparencyChangedListener(Engine::Delegate<> listener) = 0;
    virtual bool RemoveTransparencyChangedListener(const Engine::Delegate<>& listener) = 0;
    virtual bool RemoveTransparencyChangedListener(Engine::EventHandle handle) = 0;

    // True when the windows beneath show through.
    virtual bool IsTransparent() const = 0;
    virtual WindowState CurrentState() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetInputEnabled(bool enabled) = 0;
    // The window's own animation for that part, or none.
    virtual std::shared_ptr<ITransitionAnimation> GetTransitionAnimation(AnimationType animationType) const = 0;
    virtual std::shared_ptr<IWindowAnimation> GetWindowAnimation(AnimationType animationType) const = 0;
    // Completes when the window has been closed.
    virtual Engine::Task<> WaitForClose() = 0;
};

// A window set up with a model.
template <class TModel>
class IWindow<TModel> : public virtual IWindow<>, public virtual Base::ISetupable<TModel> {};

// A window that produces a result.
template <class TModel, class TResult>
class IWindow<TModel, TResult> : public virtual IWindow<TModel> {
public:
    virtual Engine::Task<TResult> WaitForResult() = 0;
};

using WindowRef = Engine::Ref<IWindow<>>;

} // namespace ZEV::WindowManager
