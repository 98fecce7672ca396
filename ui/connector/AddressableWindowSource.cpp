#include "ui/connector/AddressableWindowSource.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace ZEV::LibraryConnector {

AddressableWindowSource::AddressableWindowSource(Engine::Ref<Engine::Transform> parent_) : parent(std::move(parent_)) {}

// Written with a completion source rather than a coroutine: GCC 12 reports a false maybe-uninitialized
// for coroutine results holding weak pointers.
Engine::Task<WindowManager::WindowRef> AddressableWindowSource::Create(Engine::Type windowType) {
    auto it = paths.find(windowType);
    if (it == paths.end()) {
        try {
            ThrowUnknownWindow(windowType);
        } catch (...) {
            return Engine::Task<WindowManager::WindowRef>::FromException(std::current_exception());
        }
    }
    Engine::TaskCompletionSource<WindowManager::WindowRef> created;
    Engine::Task<Engine::Ref<Engine::SceneObject>> load = Engine::Assets::InstantiateAsync(it->second, parent, false);
    // The continuation runs only from this state, so it need not own it.
    auto* state = load.state().get();
    load.OnCompleted([created, state, windowType]() mutable {
        try {
            Engine::Ref<Engine::SceneObject> object = state->Get();
            Engine::Ref<Engine::Component> component = object->GetComponent(windowType);
            if (!component) component = object->AddComponent(windowType);
            created.TrySetResult(WindowManager::WindowRef::FromObject(component.get()));
        } catch (...) {
            created.TrySetException(std::current_exception());
        }
    });
    return created.Task();
}

Engine::Task<> AddressableWindowSource::Destroy(WindowManager::WindowRef window) { return DestroyWindowObject(window); }

} // namespace ZEV::LibraryConnector
