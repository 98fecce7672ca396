/*
 * Runs one window manager per layer and hands out the manager for a requested layer. The
 * constructor creates each manager, listens for its transparency changes and starts its task loop.
 * All the loops share one cancellation source, which StopImpl and the destructor cancel. A change
 * on one layer is combined with the state of the others and dispatched through the context as a
 * single value.
 */
#include "game/ui/WindowSystem.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskWhen.h"
#include "game/context/IContext.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "ui/windows/WindowManager.h"

namespace Tarsk::Systems {

namespace {
std::string LayerName(ViewModels::WindowLayer layer) {
    switch (layer) {
    case ViewModels::WindowLayer::Default:
        return "Default";
    case ViewModels::WindowLayer::Critical:
        return "Critical";
    }
    // A value outside the named layers appears in error messages as its number.
    return std::to_string(static_cast<int>(layer));
}
} // namespace

WindowSystem::WindowSystem(const Conductors& conductors) {
    for (const auto& [layer, conductor] : conductors) {
        if (!conductor) throw Engine::ArgumentNullException("conductor");
        conductor->Initialize();
        auto manager = std::make_shared<ZEV::WindowManager::WindowManager>(conductor);
        managers.insert({layer, manager});
        // Handles are stored by position, without their layer. The destructor walks managers and
        // takes the next handle for each, so the handles must be in the order in which managers is
        // iterated.
        listeners.push_back(
            manager->AddTransparencyChangedListener(life.Bind(this, &WindowSystem::OnTransparencyChanged)));
        RunLayer(manager, cts.Token()).Forget();
    }
}

WindowSystem::~WindowSystem() {
    cts.Cancel();
    std::size_t index = 0;
    for (const auto& [layer, manager] : managers)
        manager->RemoveTransparencyChangedListener(listeners[index++]);
}

IWindowSystem::Manager WindowSystem::GetManager(ViewModels::WindowLayer layer) const {
    auto found = managers.find(layer);
    if (found == managers.end()) {
        std::string message = "no managers for layer ";
        message += LayerName(layer);
        throw Engine::ArgumentException(message);
    }
    return found->second;
}

IWindowSystem::Manager WindowSystem::LayerManager(ViewModels::WindowLayer layer) const {
    auto found = managers.find(layer);
    if (found == managers.end()) {
        std::string message = "The given key '";
        message += LayerName(layer);
        message += "' was not present in the dictionary.";
        throw Engine::KeyNotFoundException(message);
    }
    return found->second;
}

// One layer that is not transparent makes the whole result false: Default true and Critical false
// give false. With no layers it is true.
bool WindowSystem::IsTransparent() const {
    bool transparent = true;
    for (const auto& [layer, manager] : managers)
        transparent = transparent && manager->IsTransparent();
    return transparent;
}

Engine::Task<> WindowSystem::BackToPreviousWindow(ViewModels::WindowLayer layer) {
    try {
        return LayerManager(layer)->BackToPreviousWindow();
    } catch (...) {
        // A missing layer comes back as a failed task, so a caller that forgets the task sees no
        // exception at the call.
        return Engine::Task<>::FromException(std::current_exception());
    }
}

void WindowSystem::OnTransparencyChanged() {
    std::shared_ptr<IContext> context = Context();
    if (!context) return;
    context->Signals().Get<UxTransparencyChangedSignal>()->Dispatch(IsTransparent());
}

Engine::Task<> WindowSystem::InitImpl() {
    // Changes that arrive before there is a context are dropped by OnTransparencyChanged, so the
    // current state is sent once here.
    OnTransparencyChanged();
    return {};
}

Engine::Task<> WindowSystem::StopImpl() {
    cts.Cancel();
    return {};
}

// The landed manager's ExecuteNextTask runs until a queued step fails, so the loop races it against
// the system's token: stopping ends the loop at once. The manager's pump follows a scope of the loop, so
// it ends with the loop however the loop ends, and no longer wakes every frame holding its manager.
Engine::Task<> WindowSystem::RunLayer(std::shared_ptr<ZEV::WindowManager::WindowManager> manager,
                                      Engine::CancellationToken token) {
    Engine::CancellationScope pumps({token});
    Engine::TaskCompletionSource<> stopped;
    // Cancelling the token completes stopped, which ends the wait below even while next is still
    // pending.
    Engine::CancellationTokenRegistration registration =
        token.Register([stopped]() mutable { stopped.TrySetResult(); });
    while (!token.IsCancellationRequested()) {
        Engine::Task<> next;
        try {
            next = manager->ExecuteNextTask(pumps.Token());
        } catch (...) {
            next = Engine::Task<>::FromException(std::current_exception());
        }
        // A step that has already completed needs no wait, and the loop goes straight on to its
        // result.
        if (!next.IsCompleted()) {
            Engine::Task<int> first = Engine::WhenAny({next, stopped.Task()});
            co_await first;
        }
        // A failed step is reported and the loop continues with the next one. After a stop, next
        // may still be pending; it is then not faulted and nothing is reported.
        if (next.IsFaulted()) Engine::UnobservedFailures::Report(next.Exception());
    }
    registration.Dispose();
}

} // namespace Tarsk::Systems
