#pragma once
// The game's windows: one window manager per window layer. A request goes to the manager of its
// model's layer (the model's Layer()); the layers run their transitions independently.
#include <exception>
#include <memory>

#include "engine/base/Exceptions.h"
#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"
#include "game/context/WindowLayer.h"
#include "ui/windows/IWindowManager.h"

namespace Tarsk::Systems {

class IWindowSystem : public virtual ISystem {
public:
    using Manager = std::shared_ptr<ZEV::WindowManager::IWindowManager>;

    // ArgumentException "no managers for layer {0}" (the layer's name) for a layer without manager.
    virtual Manager GetManager(ViewModels::WindowLayer layer) const = 0;
    // True when every layer's manager is (true without managers).
    virtual bool IsTransparent() const = 0;

    // TModel is the window's model, a std::shared_ptr to a window view model. The task fails with
    // KeyNotFoundException when the model's layer has no manager, NullReferenceException for none.
    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> AddWindow(TModel model) {
        return Route<TWindow>(model, [&](ZEV::WindowManager::IWindowManager& m) {
            return m.template AddWindow<TWindow, TModel>(std::move(model));
        });
    }
    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> ChangeWindow(TModel model) {
        return Route<TWindow>(model, [&](ZEV::WindowManager::IWindowManager& m) {
            return m.template ChangeWindow<TWindow, TModel>(std::move(model));
        });
    }
    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> OverlayWindow(TModel model) {
        return Route<TWindow>(model, [&](ZEV::WindowManager::IWindowManager& m) {
            return m.template OverlayWindow<TWindow, TModel>(std::move(model));
        });
    }
    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> UnderlayWindow(TModel model) {
        return Route<TWindow>(model, [&](ZEV::WindowManager::IWindowManager& m) {
            return m.template UnderlayWindow<TWindow, TModel>(std::move(model));
        });
    }
    // KeyNotFoundException through the task for a layer without manager.
    virtual Engine::Task<> BackToPreviousWindow(ViewModels::WindowLayer layer) = 0;

protected:
    // The layer's manager, indexed directly: KeyNotFoundException for a layer without one.
    virtual Manager LayerManager(ViewModels::WindowLayer layer) const = 0;

private:
    template <class TWindow, class TModel, class Call>
    Engine::Task<Engine::Ref<TWindow>> Route(const TModel& model, Call call) {
        try {
            if (!model) throw Engine::NullReferenceException("WindowSystem: the window's model is none");
            Manager manager = LayerManager(model->Layer());
            return call(*manager);
        } catch (...) {
            return Engine::Task<Engine::Ref<TWindow>>::FromException(std::current_exception());
        }
    }
};

} // namespace Tarsk::Systems
