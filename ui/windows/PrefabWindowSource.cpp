/*
 * Makes a window by copying its class's template, finding the window component on the copy and
 * moving it under the parent. Creation errors travel in the returned task instead of being thrown
 * at the caller.
 */
#include "ui/windows/PrefabWindowSource.h"

#include <utility>

#include "engine/base/Exceptions.h"

namespace ZEV::WindowManager {

PrefabWindowSource::PrefabWindowSource(Engine::Ref<Engine::Transform> parent_) : parent(std::move(parent_)) {}

Engine::Task<WindowRef> PrefabWindowSource::Create(Engine::Type windowType) {
    try {
        // Matches the exact class, so a template registered for a derived class does not serve its
        // base.
        auto it = prefabs.find(windowType);
        if (it == prefabs.end()) ThrowUnknownWindow(windowType);
        Engine::Ref<Engine::SceneObject> copy = Engine::Object::Instantiate(it->second);
        Engine::Ref<Engine::Component> component = copy->GetComponent(windowType);
        auto window = WindowRef::FromObject(component.get());
        // Only a component that is a window is moved; otherwise the task completes with none.
        if (window) component->transform()->SetParent(parent, true);
        return Engine::Task<WindowRef>::FromResult(window);
    } catch (...) {
        return Engine::Task<WindowRef>::FromException(std::current_exception());
    }
}

Engine::Task<> PrefabWindowSource::Destroy(WindowRef window) { return DestroyWindowObject(window); }

// Takes the scene object itself, so the script-component check of the other overload does not
// apply.
void PrefabWindowSource::Destroy(const Engine::Ref<Engine::SceneObject>& object) {
    Engine::Object::DestroyImmediate(object);
}

} // namespace ZEV::WindowManager
