#pragma once
#include <memory>
#include <utility>

#include "engine/base/Exceptions.h"
#include "mvvm/mvvm/ViewModel.h"
#include "ui/windows/IWindowManager.h"

namespace ZEV::LibraryConnector {

// The base of screen view models: a context and the window navigation, which forwards to the window
// manager the derived view model supplies (read anew on every call).
template <class TContext>
class BaseViewModel : public MVVM::ViewModel {
public:
    explicit BaseViewModel(TContext context) : context(std::move(context)) {}

    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> AddWindow(TModel model) {
        return Forward<Engine::Ref<TWindow>>([&](auto& m) { return m.template AddWindow<TWindow, TModel>(std::move(model)); });
    }
    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> ChangeWindow(TModel model) {
        return Forward<Engine::Ref<TWindow>>([&](auto& m) { return m.template ChangeWindow<TWindow, TModel>(std::move(model)); });
    }
    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> OverlayWindow(TModel model) {
        return Forward<Engine::Ref<TWindow>>([&](auto& m) { return m.template OverlayWindow<TWindow, TModel>(std::move(model)); });
    }
    template <class TWindow, class TModel>
    Engine::Task<Engine::Ref<TWindow>> UnderlayWindow(TModel model) {
        return Forward<Engine::Ref<TWindow>>([&](auto& m) { return m.template UnderlayWindow<TWindow, TModel>(std::move(model)); });
    }
    Engine::Task<::ZEV::WindowManager::WindowRef> AddWindow(std::shared_ptr<const ::ZEV::WindowManager::Intent<>> intent) {
        return Forward<::ZEV::WindowManager::WindowRef>([&](auto& m) { return m.AddWindow(std::move(intent)); });
    }
    Engine::Task<::ZEV::WindowManager::WindowRef> ChangeWindow(std::shared_ptr<const ::ZEV::WindowManager::Intent<>> intent) {
        return Forward<::ZEV::WindowManager::WindowRef>([&](auto& m) { return m.ChangeWindow(std::move(intent)); });
    }
    Engine::Task<::ZEV::WindowManager::WindowRef> OverlayWindow(std::shared_ptr<const ::ZEV::WindowManager::Intent<>> intent) {
        return Forward<::ZEV::WindowManager::WindowRef>([&](auto& m) { return m.OverlayWindow(std::move(intent)); });
    }
    Engine::Task<> BackToPreviousWindow() {
        return Forward<void>([](auto& m) { return m.BackToPreviousWindow(); });
    }

protected:
    const TContext& Context() const { return context; }
    // The manager the navigation acts through.
    // (Qualify the namespace as ::ZEV::WindowManager inside derived view models: this name hides it.)
    virtual std::shared_ptr<::ZEV::WindowManager::IWindowManager> WindowManager() const = 0;

private:
    // The manager's task for the call; a missing manager fails the task.
    template <class TResult, class Call>
    Engine::Task<TResult> Forward(Call call) {
        auto manager = WindowManager();
        if (!manager)
            return Engine::Task<TResult>::FromException(
                Engine::NullReferenceException("BaseViewModel: there is no window manager"));
        return call(*manager);
    }

    const TContext context;
};

} // namespace ZEV::LibraryConnector
