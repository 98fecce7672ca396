#pragma once
// Delivers an event of one handler role to scene objects. Only handlers that take part get it: a
// behaviour must be active and enabled.
#include <functional>

#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/UiRuntime.h"

namespace Engine {

class ExecuteEvents {
public:
    // Calls every handler of role T on the object, in component order; true when there was one.
    template <class T, class F>
    static bool Execute(const Ref<SceneObject>& target, F&& call) {
        if (!target || !target->activeInHierarchy()) return false;
        auto handlers = detail::ActiveComponents<T>(target.get());
        for (const auto& handler : handlers)
            if (handler) call(*handler);
        return !handlers.empty();
    }

    // The object itself or its nearest ancestor with a handler of role T; none without one.
    template <class T>
    static Ref<SceneObject> GetEventHandler(const Ref<SceneObject>& object) {
        for (Ref<Transform> t = object ? object->transform() : Ref<Transform>(); t; t = t->parent())
            if (detail::HasActiveComponent<T>(t->owner())) return t->sceneObject();
        return {};
    }

    // Executes on GetEventHandler<T>(root); returns the object that handled it.
    template <class T, class F>
    static Ref<SceneObject> ExecuteHierarchy(const Ref<SceneObject>& root, F&& call) {
        Ref<SceneObject> handler = GetEventHandler<T>(root);
        if (handler) Execute<T>(handler, std::forward<F>(call));
        return handler;
    }
};

} // namespace Engine
