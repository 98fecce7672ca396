/*
 * Keeps one stack of windows and walks each through its callbacks as it opens, is covered, is
 * revealed or closes. An opening request gets a window from the window source, registers it in
 * OnWindowCreated and then starts a coroutine step that puts it on the stack; by-model and back
 * steps are also queued for PumpQueue to await. The steps share the stack and the visibility map
 * and change the stack before their first co_await, so a step started while another is suspended
 * already sees its result.
 */
#include "ui/windows/WindowManager.h"

#include <exception>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"

namespace ZEV::WindowManager {

namespace {
void DoNothing() {}
} // namespace

// One conductor fills all three roles; a null one is therefore reported under the name
// "windowSource", the first role checked.
WindowManager::WindowManager(std::shared_ptr<IWindowManagerConductor> conductor)
    : WindowManager(conductor, conductor, conductor) {}

WindowManager::WindowManager(std::shared_ptr<IWindowSource> windowSource_,
                             std::shared_ptr<IIntentDefinitionSource> intentDefinitionSource_,
                             std::shared_ptr<IWindowAnimationSource> animationSource_)
    : windowSource(std::move(windowSource_)),
      intentDefinitionSource(std::move(intentDefinitionSource_)),
      animationSource(std::move(animationSource_)) {
    if (!windowSource) throw Engine::ArgumentNullException("windowSource");
    if (!intentDefinitionSource) throw Engine::ArgumentNullException("intentDefinitionSource");
    if (!animationSource) throw Engine::ArgumentNullException("animationSource");
    transparencyChanged.Add(&DoNothing);
}

WindowManager::~WindowManager() {
    // The keys do not keep windows alive, so those destroyed in the meantime read as none and are
    // skipped.
    for (const auto& [window, handle] : subscriptions)
        if (window) window->RemoveTransparencyChangedListener(handle);
}

Engine::EventHandle WindowManager::AddTransparencyChangedListener(Engine::Delegate<> listener) {
    return transparencyChanged.Add(std::move(listener));
}
bool WindowManager::RemoveTransparencyChangedListener(const Engine::Delegate<>& listener) {
    return transparencyChanged.Remove(listener);
}
bool WindowManager::RemoveTransparencyChangedListener(Engine::EventHandle handle) {
    return transparencyChanged.Remove(handle);
}

// Called before a coroutine starts, so a manager without a shared_ptr owner throws straight at the
// caller instead of failing the returned task.
WindowManager::Self WindowManager::Keep() {
    Self self = weak_from_this().lock();
    if (!self) throw Engine::InvalidOperationException("A WindowManager has to be held by a shared_ptr.");
    return self;
}

// ---- requests ---------------------------------------------------------------------------------------

// The opening coroutines report the window through a completion source rather than as their result:
// GCC 12 reports a false maybe-uninitialized for coroutine results holding weak pointers.
Engine::Task<WindowRef> WindowManager::OpenWindow(OpenMode mode, Engine::Type windowType, WindowSetup setup) {
    Engine::TaskCompletionSource<WindowRef> opened;
    OpenByModel(Keep(), mode, windowType, std::move(setup), opened);
    return opened.Task();
}

Engine::Task<> WindowManager::OpenByModel(Self self, OpenMode mode, Engine::Type windowType, WindowSetup setup,
                                          Engine::TaskCompletionSource<WindowRef> opened) {
    try {
        WindowRef window = co_await windowSource->Create(windowType);
        // The failure is carried out of the handler because C++ does not allow co_await inside a
        // catch block, and the window has to be destroyed with one.
        std::exception_ptr wrongType;
        try {
            detail::CheckWindowType(window, windowType);
        } catch (...) {
            wrongType = std::current_exception();
        }
        if (wrongType) {
            // Nothing will use the window: take it out of the scene before the opening fails. A failure
            // of that goes to the report of unobserved failures; the opening fails with the wrong type.
            try {
                co_await windowSource->Destroy(window);
            } catch (...) {
                Engine::UnobservedFailures::Report(std::current_exception());
            }
            std::rethrow_exception(wrongType);
        }
        // A source that created no window passes the type check, since none counts as any type,
        // and fails here instead.
        OnWindowCreated(window);
        // The queue receives a step that is already running. The closure owns the setup and a
        // reference to the window, because the step may call it long after this coroutine has
        // ended.
        queue.push_back(StartStep(std::move(self), mode, window, [setup = std::move(setup), window] { setup(window); }));
        opened.TrySetResult(window);
    } catch (...) {
        opened.TrySetException(std::current_exception());
    }
}

Engine::Task<WindowRef> WindowManager::AddWindow(std::shared_ptr<const Intent<>> intent) {
    return OpenByIntent(OpenMode::Add, std::move(intent));
}
Engine::Task<WindowRef> WindowManager::ChangeWindow(std::shared_ptr<const Intent<>> intent) {
    return OpenByIntent(OpenMode::Change, std::move(intent));
}
Engine::Task<WindowRef> WindowManager::OverlayWindow(std::shared_ptr<const Intent<>> intent) {
    return OpenByIntent(OpenMode::Overlay, std::move(intent));
}

Engine::Task<WindowRef> WindowManager::OpenByIntent(OpenMode mode, std::shared_ptr<const Intent<>> intent) {
    Engine::TaskCompletionSource<WindowRef> opened;
    OpenByIntent(Keep(), mode, std::move(intent), opened);
    return opened.Task();
}

Engine::Task<> WindowManager::OpenByIntent(Self self, OpenMode mode, std::shared_ptr<const Intent<>> intent,
                                           Engine::TaskCompletionSource<WindowRef> opened) {
    try {
        // Thrown inside the try, so a null intent fails the returned task. The definition is also
        // looked up before anything is created, so an unknown id leaves no window behind.
        if (!intent) throw Engine::ArgumentNullException("intent");
        std::shared_ptr<IntentDefinition<>> definition = GetIntentDefinition(intent->Id());
        WindowRef window = co_await windowSource->Create(definition->WindowType());
        OnWindowCreated(window);
        // A by-intent step is not queued: its failure goes to the report of unobserved failures.
        StartStep(std::move(self), mode, window, [definition, window, intent] { definition->Setup(window, *intent); })
            .Forget();
        opened.TrySetResult(window);
    } catch (...) {
        opened.TrySetException(std::current_exception());
    }
}

// On an empty stack nothing is queued, which is what lets the step read windows.back() unchecked.
// The returned task says nothing about the step; its failure shows only through ExecuteNextTask.
Engine::Task<> WindowManager::BackToPreviousWindow() {
    if (!windows.empty()) queue.push_back(BackToPreviousWindowImpl(Keep()));
    return {};
}

Engine::Task<> WindowManager::StartStep(Self self, OpenMode mode, const WindowRef& window, Setup setupWindow) {
    switch (mode) {
    case OpenMode::Add: return AddWindowImpl(std::move(self), window, std::move(setupWindow), true);
    case OpenMode::Overlay: return AddWindowImpl(std::move(self), window, std::move(setupWindow), false);
    case OpenMode::Change: return ChangeWindowImpl(std::move(self), window, std::move(setupWindow));
    case OpenMode::Underlay: return UnderlayWindowImpl(std::move(self), window, std::move(setupWindow));
    }
    // Returned as a failed task, not thrown, so the opening itself still reports its window and
    // the failure travels with the step.
    return Engine::Task<>::FromException(Engine::ArgumentOutOfRangeException("mode"));
}

Engine::Task<> WindowManager::ExecuteNextTask() { return PumpQueue(Keep(), {}); }

Engine::Task<> WindowManager::ExecuteNextTask(Engine::CancellationToken token) {
    return PumpQueue(Keep(), std::move(token));
}

Engine::Task<> WindowManager::PumpQueue(Self self, Engine::CancellationToken token) {
    while (!cts.IsCancellationRequested()) {
        // Checked before a step is taken off, so cancelling leaves the remaining steps in the
        // queue for a later pump.
        token.ThrowIfCancellationRequested();
        if (!queue.empty()) {
            // Taken out before the await, so a failed step is not met again: with A failing and B
            // behind it, this pump ends with A's failure and the next one begins at B.
            Engine::Task<> next = std::move(queue.front());
            queue.pop_front();
            // A finished step continues inline, so finished steps drain within one frame.
            co_await next;
        } else {
            co_await Engine::DelayFrame(1, Engine::PlayerLoopTiming::Update, token);
        }
    }
    (void)self;
}

// ---- the steps --------------------------------------------------------------------------------------

WindowRef WindowManager::TopWindow() const { return windows.empty() ? WindowRef() : windows.back(); }

// Add, and overlay when hideSource is false (the covered window then stays shown beneath).
Engine::Task<> WindowManager::AddWindowImpl(Self self, WindowRef window, Setup setupWindow, bool hideSource) {
    WindowRef source = TopWindow();
    WindowRef target = window;
    windows.push_back(target);
    // Called explicitly because the window has been recorded as shown since OnWindowCreated:
    // SetWindowVisible below returns early for it and would not recompute.
    UpdateTransparency();
    SetWindowVisible(target, true);
    if (source) co_await source->OnPause();
    setupWindow();
    co_await target->OnSetup();
    co_await RunAnimation(source, target, TransitionType::Add);
    // Hidden only after the animation, so the source can still be seen while the target comes in.
    // An empty stack gives no source, and the call then does nothing.
    if (hideSource) SetWindowVisible(source, false);
    co_await target->OnEnter(Engine::CancellationToken::None());
    // A window can be replaced while it enters (its own entering may change it away): it is gone then.
    if (!target) co_return;
    co_await target->OnResume();
    // The flow outlives the step: it is not awaited, so a long one does not hold up the queue.
    target->Flow().Forget();
    (void)self;
}

Engine::Task<> WindowManager::ChangeWindowImpl(Self self, WindowRef window, Setup setupWindow) {
    WindowRef source;
    if (!windows.empty()) {
        source = windows.back();
        // From here the source no longer counts for the manager's transparency, but its visibility
        // entry stays until DestroyWindow, so it can still be hidden below. With an empty stack
        // the change works like an add with nothing to close.
        windows.pop_back();
    }
    WindowRef target = window;
    windows.push_back(target);
    UpdateTransparency();
    SetWindowVisible(target, true);
    if (source) co_await source->OnPause();
    setupWindow();
    co_await target->OnSetup();
    co_await RunAnimation(source, target, TransitionType::Change);
    SetWindowVisible(source, false);
    co_await target->OnEnter(Engine::CancellationToken::None());
    // The window replaced while it entered gets no resume and no flow; the one it replaced still goes.
    if (target) co_await target->OnResume();
    // The old window exits only after the new one has entered, and the new window's flow starts
    // only once the old one is destroyed.
    if (source) {
        co_await source->OnExit();
        co_await DestroyWindow(source);
    }
    if (target) target->Flow().Forget();
    (void)self;
}

// Beneath the top window: nothing is paused, animated or blocked, so two windows run at once.
Engine::Task<> WindowManager::UnderlayWindowImpl(Self self, WindowRef window, Setup setupWindow) {
    if (windows.empty()) throw Engine::InvalidOperationException("Stack empty.");
    WindowRef top = windows.back();
    windows.pop_back();
    // Put in just below the top: with A and B on the stack, B on top, underlaying C gives A, C, B.
    windows.push_back(window);
    windows.push_back(top);
    UpdateTransparency();
    SetWindowVisible(window, true);
    setupWindow();
    co_await window->OnSetup();
    co_await window->OnEnter(Engine::CancellationToken::None());
    if (!window) co_return;
    co_await window->OnResume();
    window->Flow().Forget();
    (void)self;
}

// The revealed window gets no OnEnter and no new Flow; the closed one is not hidden before it goes.
Engine::Task<> WindowManager::BackToPreviousWindowImpl(Self self) {
    WindowRef source = windows.back();
    windows.pop_back();
    // None when the last window closes; the source is then still paused, animated out and
    // destroyed.
    WindowRef target = TopWindow();
    UpdateTransparency();
    // Undoes the hiding done by AddWindowImpl, and comes before the animation so that the revealed
    // window is there to be seen. An overlaid window was never hidden, so nothing changes for it.
    SetWindowVisible(target, true);
    if (target) co_await target->OnResume();
    co_await source->OnPause();
    co_await RunAnimation(source, target, TransitionType::Back);
    co_await source->OnExit();
    co_await DestroyWindow(source);
    (void)self;
}

// ---- helpers ----------------------------------------------------------------------------------------

std::shared_ptr<IntentDefinition<>> WindowManager::GetIntentDefinition(const std::string& id) const {
    auto definition = intentDefinitionSource->GetDefinitionForType(id);
    if (!definition) throw Engine::ArgumentException("Wrong intent id: " + id);
    return definition;
}

// Without an animation the transition is instant. The target gets its input back also when the
// animation fails; the failure still fails the step.
Engine::Task<> WindowManager::RunAnimation(WindowRef source, WindowRef target, TransitionType transitionType) {
    // Looked up before input is touched, so a lookup that throws leaves both windows as they were.
    std::shared_ptr<ITransitionAnimation> animation = animationSource->GetAnimation(source, target, transitionType);
    // The source is not given its input back here. A covered window stays blocked until a later
    // back step makes it the target.
    if (source) source->SetInputEnabled(false);
    if (target) target->SetInputEnabled(false);
    std::exception_ptr failure;
    if (animation) {
        try {
            co_await animation->Run(source, target, transitionType);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (target) target->SetInputEnabled(true);
    if (failure) std::rethrow_exception(failure);
}

void WindowManager::SetWindowVisible(const WindowRef& window, bool visible) {
    if (!window) return;
    auto it = windowsVisibility.find(window);
    if (it != windowsVisibility.end() && it->second == visible) return;
    // Recorded before the window is told, so that a transparency recomputation set off by
    // SetVisible reads the new value.
    windowsVisibility[window] = visible;
    window->SetVisible(visible);
    UpdateTransparency();
}

void WindowManager::UpdateTransparency() {
    bool transparent = IsManagerTransparent();
    if (transparent == isTransparent) return;
    // Stored before the event is raised: listeners asking IsTransparent get the new value, and a
    // nested call that finds the same result stops at the comparison.
    isTransparent = transparent;
    transparencyChanged.Invoke();
}

bool WindowManager::IsManagerTransparent() const {
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        auto entry = windowsVisibility.find(*it);
        // Every window on the stack needs an entry: OnWindowCreated adds it before the push, and
        // DestroyWindow erases it after the pop.
        if (entry == windowsVisibility.end())
            throw Engine::KeyNotFoundException("The given key was not present in the dictionary.");
        // Hidden windows do not count: an opaque A hidden under a transparent B leaves the manager
        // transparent, while A still shown beneath an overlay makes it opaque.
        if (entry->second && !(*it)->IsTransparent()) return false;
    }
    // An empty stack is transparent too, which matches the initial value of isTransparent.
    return true;
}

// Shown from the moment it exists; transparency is recomputed only once the step has it on the stack.
void WindowManager::OnWindowCreated(const WindowRef& window) {
    if (!window) throw Engine::NullReferenceException("The window source created no window.");
    windowsVisibility[window] = true;
    window->SetVisible(true);
    // The delegate holds a plain pointer to this manager, so the handle is kept for DestroyWindow
    // and the destructor to remove the listener before the manager is gone.
    subscriptions[window] = window->AddTransparencyChangedListener(Engine::Delegate<>(this, &WindowManager::UpdateTransparency));
}

Engine::Task<> WindowManager::DestroyWindow(const WindowRef& window) {
    // The window has to be off the stack by now, or the next transparency check would throw for
    // its missing entry.
    windowsVisibility.erase(window);
    if (auto it = subscriptions.find(window); it != subscriptions.end()) {
        // A window that died during its exit has no listener to remove, but its subscription entry
        // is still erased.
        if (window) window->RemoveTransparencyChangedListener(it->second);
        subscriptions.erase(it);
    }
    return windowSource->Destroy(window);
}

} // namespace ZEV::WindowManager
