#pragma once
// Engine internals of the UI facet: the frame steps it plugs into the loop and its reset between
// tests, plus small helpers shared by the UI components. Not for game code.
#include <type_traits>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace Engine::detail {

class UiRuntime {
public:
    // Registers the UI's frame and reset hooks on first use.
    static UiRuntime& Get();

private:
    UiRuntime();
    static void Reset();
    static void RunLayoutPhase();
};

// A component takes part when it is not a behaviour or is active and enabled.
inline bool IsActiveComponent(const Component* component) {
    const Behaviour* behaviour = KnownCast<const Behaviour>(component);
    return behaviour ? behaviour->isActiveAndEnabled() : component != nullptr;
}

// The components of the object of that kind that take part, in component order.
template <class T>
std::vector<Ref<T>> ActiveComponents(const SceneObject* object) {
    std::vector<Ref<T>> all;
    if (!object) return all;
    object->GetComponents<T>(all);
    std::vector<Ref<T>> out;
    for (const auto& c : all)
        if (IsActiveComponent(dynamic_cast<const Component*>(c.get()))) out.push_back(c);
    return out;
}

// Calls fn(T&) for each component of the object of that kind that takes part, in component order,
// without building a list: fn must not add or remove components of the object.
template <class T, class F>
void ForEachActiveComponent(const SceneObject* object, F&& fn) {
    if (!object) return;
    using Fn = std::remove_reference_t<F>;
    object->VisitComponents(
        SceneObject::Reach::Self, true,
        [](Component* c, void* context) {
            if (T* t = KnownCast<T>(c); t && IsActiveComponent(c)) (*static_cast<Fn*>(context))(*t);
            return false;
        },
        const_cast<void*>(static_cast<const void*>(&fn)));
}

template <class T>
bool HasActiveComponent(const SceneObject* object) {
    if (!object) return false;
    return object->VisitComponents(
        SceneObject::Reach::Self, true,
        [](Component* c, void*) { return KnownCast<T>(c) != nullptr && IsActiveComponent(c); }, nullptr);
}

// The transform's child at index as a rect taking part in layout (one not destroyed, whose object
// is active in the hierarchy), or null; no handle is made.
RectTransform* ActiveChildRectAt(const Transform& transform, int index);

// Whether the object has a component of that kind, taking part or not.
template <class T>
bool HasComponent(const SceneObject* object) {
    if (!object) return false;
    return object->VisitComponents(
        SceneObject::Reach::Self, true, [](Component* c, void*) { return KnownCast<T>(c) != nullptr; }, nullptr);
}

} // namespace Engine::detail
