/*
 * Gives a window manager its three services through one object by delegating each of them. The
 * service overrides are final, so a derived conductor shapes the result through the window source
 * it passes in and the entries it registers, not by overriding lookups. The protected templates
 * turn static window classes into registry entries, which the public lookups then read.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/windows/IWindowManagerConductor.h"
#include "ui/windows/IntentDefinitionSource.h"
#include "ui/windows/WindowAnimationSource.h"

namespace ZEV::LibraryConnector {

// Joins a window source with an intent definition source and an animation source of its own; derived
// conductors fill them in the registration hooks that Initialize runs once (windows, intents, then
// animations). Hold it by shared_ptr: the window manager shares it.
class BaseConductor : public virtual WindowManager::IWindowManagerConductor {
public:
    // Runs RegisterWindows, RegisterIntents, RegisterAnimations, in this order.
    void Initialize();

    using WindowManager::IWindowSource::Create;
    Engine::Task<WindowManager::WindowRef> Create(Engine::Type windowType) final;
    Engine::Task<> Destroy(WindowManager::WindowRef window) final;
    // Gives null for an id that no RegisterIntent call has used.
    std::shared_ptr<WindowManager::IntentDefinition<>> GetDefinitionForType(const std::string& id) const final;
    // Throws ArgumentException for a transition type outside the enum, unless an animation
    // registered for the pair of classes is found first.
    std::shared_ptr<WindowManager::ITransitionAnimation> GetAnimation(const WindowManager::WindowRef& source,
                                                                      const WindowManager::WindowRef& target,
                                                                      WindowManager::TransitionType transitionType) const final;

protected:
    // The source must not be null, since Create and Destroy call straight through it.
    explicit BaseConductor(std::shared_ptr<WindowManager::IWindowSource> windowSource);

    // The hooks are empty by default, so a derived conductor overrides just the ones it needs.
    virtual void RegisterWindows() {}
    virtual void RegisterIntents() {}
    virtual void RegisterAnimations() {}

    // TWindow appears in no parameter, so callers spell out the template arguments. createModel is
    // stored here and runs when a window is set up.
    template <class TPayload, class TWindow, class TModel>
    void RegisterIntent(const std::string& id, std::function<TModel(const TPayload&)> createModel) {
        intentDefinitionSource.Register<TPayload, TWindow, TModel>(id, std::move(createModel));
    }
    // Applies to one transition type between exactly these classes, and wins over the overload
    // without a type.
    template <class TSource, class TTarget>
    void RegisterAnimation(WindowManager::TransitionType transitionType,
                           std::shared_ptr<WindowManager::ITransitionAnimation> animation) {
        animationSource.Register<TSource, TTarget>(transitionType, std::move(animation));
    }
    // Applies to this pair whatever the transition type.
    template <class TSource, class TTarget>
    void RegisterAnimation(std::shared_ptr<WindowManager::ITransitionAnimation> animation) {
        animationSource.Register<TSource, TTarget>(std::move(animation));
    }
    // A transition animation takes over the whole step, so the other window's single animation
    // does not run beside it.
    template <class TWindow>
    void RegisterAnimation(WindowManager::AnimationType animationType,
                           std::shared_ptr<WindowManager::ITransitionAnimation> animation) {
        animationSource.Register<TWindow>(animationType, std::move(animation));
    }
    // Chosen by the pointer type; this one covers a single window and is combined with the other
    // window's part.
    template <class TWindow>
    void RegisterAnimation(WindowManager::AnimationType animationType,
                           std::shared_ptr<WindowManager::IWindowAnimation> animation) {
        animationSource.Register<TWindow>(animationType, std::move(animation));
    }

    const std::shared_ptr<WindowManager::IWindowSource> windowSource;

private:
    WindowManager::IntentDefinitionSource intentDefinitionSource;
    WindowManager::WindowAnimationSource animationSource;
};

} // namespace ZEV::LibraryConnector
