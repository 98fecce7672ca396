/*
 * Formats and logs the three ways a target lookup can fail. TargetLibrary's Get stops at the first
 * failing step and calls the matching function here: unknown name, no scene object for the source,
 * or no such component on the object. Each one only logs; Get itself then returns the empty
 * reference.
 */
#include "mvvm/stateswitch/TargetLibrary.h"

#include "engine/base/Debug.h"
#include "engine/base/Format.h"

namespace ZEV::StateSwitch::detail {

namespace {
// An empty parent gives an empty name, so a lookup made before SetupParent still logs its message.
std::string ParentName(const Engine::Ref<Engine::SceneObject>& parent) { return parent ? parent->name() : std::string(); }
} // namespace

void LogMissingTarget(const Engine::Ref<Engine::SceneObject>& parent, const std::string& name, const Engine::Type& type) {
    Engine::Debug::LogError(Engine::Format("{0} doesn't contain target ({1}) {2}", ParentName(parent), name, type.Name()));
}

void LogMissingGameObject(const Engine::Ref<Engine::SceneObject>& parent, const std::string& source,
                          const std::string& name, const Engine::Type& type) {
    Engine::Debug::LogError(
        Engine::Format("{0} switch {1} missing game object ({2}) {3}", ParentName(parent), source, name, type.Name()));
}

void LogMissingComponent(const Engine::Ref<Engine::SceneObject>& parent, const Engine::SceneObject& object,
                         const std::string& name, const Engine::Type& type) {
    Engine::Debug::LogError(
        Engine::Format("{0} {1} missing component ({2}) {3}", ParentName(parent), object.name(), name, type.Name()));
}

std::string SourceText(const Engine::Object* source) { return source ? source->ToString() : "null"; }

} // namespace ZEV::StateSwitch::detail
