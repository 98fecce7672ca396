#pragma once
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/base/Event.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/windows/IIntentDefinitionSource.h"
#include "ui/windows/IWindowAnimationSource.h"
#include "ui/windows/IWindowManager.h"
#include "ui/windows/IWindowManagerConductor.h"
#include "ui/windows/IWindowSource.h"

namespace ZEV::WindowManager {

// The window stack of one layer. Each opening request creates its window and starts its step at once;
// steps run interleaved, and the queue only lets ExecuteNextTask await the queued ones in order and
// see their failures. Hold it by shared_ptr (std::make_shared): a step in progress keeps its manager.
class WindowManager final : public IWindowManager, public std::enable_shared_from_this<WindowManager> {
public:
    explicit WindowManager(std::shared_ptr<IWindowManagerConductor> conductor);
    WindowManager(std::shared_ptr<IWindowSource> windowSource,
                  std::shared_ptr<IIntentDefinitionSource> intentDefinitionSource,
                  std::shared_ptr<IWindowAnimationSource> animationSource);
    // Drops its listeners from the windows still alive; the windows themselves stay.
    ~WindowManager() override;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Raised after IsTransparent has changed.
    Engine::Event<> transparencyChanged;

    Engine::EventHandle AddTransparencyChangedListener(Engine::Delegate<> listener) override;
    bool RemoveTransparencyChangedListener(const Engine::Delegate<>& listener) override;
    bool RemoveTransparencyChangedListener(Engine::EventHandle handle) override;
    bool IsTransparent() const override { return isTransparent; }

    using IWindowManager::AddWindow;
    using IWindowManager::ChangeWindow;
    using IWindowManager::OverlayWindow;
    Engine::Task<> BackToPreviousWindow() override;
    Engine::Task<WindowRef> AddWindow(std::shared_ptr<const Intent<>> intent) override;
    Engine::Task<WindowRef> ChangeWindow(std::shared_ptr<const Intent<>> intent) override;
    Engine::Task<WindowRef> OverlayWindow(std::shared_ptr<const Intent<>> intent) override;
    // Awaits the queued steps one after another (finished ones without waiting), a frame at a time
    // while the queue is empty; fails with the first failure of a queued step.
    Engine::Task<> ExecuteNextTask() override;
    // The same, ending cancelled (at the latest a frame later) once the token is: an owner that stops
    // ends the pump it started instead of leaving it to wake every frame and hold the manager.
    Engine::Task<> ExecuteNextTask(Engine::CancellationToken token);

protected:
    Engine::Task<WindowRef> OpenWindow(OpenMode mode, Engine::Type windowType, WindowSetup setup) override;

private:
    using Self = std::shared_ptr<WindowManager>;
    using Setup = std::function<void()>;

    Self Keep();
    Engine::Task<> OpenByModel(Self self, OpenMode mode, Engine::Type windowType, WindowSetup setup,
                               Engine::TaskCompletionSource<WindowRef> opened);
    Engine::Task<WindowRef> OpenByIntent(OpenMode mode, std::shared_ptr<const Intent<>> intent);
    Engine::Task<> OpenByIntent(Self self, OpenMode mode, std::shared_ptr<const Intent<>> intent,
                                Engine::TaskCompletionSource<WindowRef> opened);
    Engine::Task<> StartStep(Self self, OpenMode mode, const WindowRef& window, Setup setupWindow);
    Engine::Task<> PumpQueue(Self self, Engine::CancellationToken token);

    WindowRef TopWindow() const;
    Engine::Task<> AddWindowImpl(Self self, WindowRef window, Setup setupWindow, bool hideSource);
    Engine::Task<> ChangeWindowImpl(Self self, WindowRef window, Setup setupWindow);
    Engine::Task<> UnderlayWindowImpl(Self self, WindowRef window, Setup setupWindow);
    Engine::Task<> BackToPreviousWindowImpl(Self self);

    std::shared_ptr<IntentDefinition<>> GetIntentDefinition(const std::string& id) const;
    Engine::Task<> RunAnimation(WindowRef source, WindowRef target, TransitionType transitionType);
    void SetWindowVisible(const WindowRef& window, bool visible);
    void UpdateTransparency();
    bool IsManagerTransparent() const;
    void OnWindowCreated(const WindowRef& window);
    Engine::Task<> DestroyWindow(const WindowRef& window);

    bool isTransparent = true;
    // The top is the back.
    std::vector<WindowRef> windows;
    std::shared_ptr<IWindowSource> windowSource;
    std::shared_ptr<IIntentDefinitionSource> intentDefinitionSource;
    std::shared_ptr<IWindowAnimationSource> animationSource;
    std::unordered_map<WindowRef, bool> windowsVisibility;
    // The handle of this manager's listener on each window it created and has not destroyed.
    std::unordered_map<WindowRef, Engine::EventHandle> subscriptions;
    Engine::CancellationTokenSource cts;
    std::deque<Engine::Task<>> queue;
};

} // namespace ZEV::WindowManager
