/*
 * Shared helpers for window sources: one reports an unknown class by throwing, the other reports
 * an unsuitable window through the returned task.
 */
#include "ui/windows/BaseWindowSource.h"

#include "engine/scene/Behaviour.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"

namespace ZEV::WindowManager {

void BaseWindowSource::ThrowUnknownWindow(const Engine::Type& windowType) {
    throw Engine::ArgumentException("Unknown window " + windowType.Name());
}

Engine::Task<> BaseWindowSource::DestroyWindowObject(const WindowRef& window) {
    auto* behaviour = dynamic_cast<Engine::Behaviour*>(window.object());
    if (!behaviour)
        return Engine::Task<>::FromException(Engine::ArgumentException("Window has to be a subclass of Behaviour"));
    // Destroying the scene object takes its other components along, not just the window.
    Engine::Object::DestroyImmediate(behaviour->sceneObject());
    return {};
}

} // namespace ZEV::WindowManager
