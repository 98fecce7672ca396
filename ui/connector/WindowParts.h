#pragma once
#include <memory>
#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "engine/base/Event.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/connector/WindowTransparency.h"
#include "ui/windows/AnimationLibrary.h"
#include "ui/windows/IWindow.h"

namespace ZEV::LibraryConnector {

// What both window bases do alike: the transparency event and setting, the state, visibility, input
// blocking through the object's canvas group, the window's own animations and the wait for its close.
// Mixed into a component (the windows are scene components).
class WindowParts : public virtual WindowManager::IWindow<> {
public:
    // Raised when the window's transparency may have changed.
    Engine::Event<> transparencyChanged;

    Engine::EventHandle AddTransparencyChangedListener(Engine::Delegate<> listener) final;
    bool RemoveTransparencyChangedListener(const Engine::Delegate<>& listener) final;
    bool RemoveTransparencyChangedListener(Engine::EventHandle handle) final;
    bool IsTransparent() const override { return transparency.IsTransparent(); }
    WindowManager::WindowState CurrentState() const final { return currentState; }
    // Activates or deactivates the window's object.
    void SetVisible(bool visible) override;
    // Whether the window's canvas group blocks pointer input.
    void SetInputEnabled(bool enabled) override;
    std::shared_ptr<WindowManager::ITransitionAnimation> GetTransitionAnimation(
        WindowManager::AnimationType animationType) const override;
    std::shared_ptr<WindowManager::IWindowAnimation> GetWindowAnimation(WindowManager::AnimationType animationType) const override;
    // Every wait shares one source, completed when the window exits; a wait begun after the exit is
    // complete at once.
    Engine::Task<> WaitForClose() final;

    WindowManager::AnimationLibrary animations;
    WindowTransparency transparency;

protected:
    WindowParts();

    // The cached canvas group of the window's object, added when it has none.
    Engine::Ref<Engine::CanvasGroup> CanvasGroup();
    // The creation step: starts the transparency delay and forwards its signal.
    void StartTransparency(Engine::Delegate<> onChanged);
    // State Destroyed; releases the waits for the close.
    void MarkExited();

    WindowManager::WindowState currentState = WindowManager::WindowState::Created;

private:
    Engine::Component& WindowComponent() const;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::optional<Engine::TaskCompletionSource<>> finishTaskSource;
};

} // namespace ZEV::LibraryConnector
