#pragma once
// Engine internals of the UI facet: the frame steps it plugs into the loop and its reset between
// tests, plus small helpers shared by the UI components. Not for game code.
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
    const Behaviour* behaviour = dynamic_cast<const Behaviour*>(component);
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

template <class T>
bool HasActiveComponent(const SceneObject* object) {
    return !ActiveComponents<T>(object).empty();
}

} // namespace Engine::detail
