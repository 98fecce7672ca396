/*
 * Forwards each conductor service to the object that holds it: creating and destroying windows to
 * the shared window source, lookups to the two registries the conductor owns. The registration
 * hooks fill those registries, so Initialize has to run before the first lookup.
 */
#include "ui/windows/BaseConductor.h"

#include <utility>

namespace ZEV::LibraryConnector {

BaseConductor::BaseConductor(std::shared_ptr<WindowManager::IWindowSource> windowSource_)
    : windowSource(std::move(windowSource_)) {}

// The hooks are virtual, and a call from the base constructor would not reach a derived override,
// so this has to run on the finished object.
void BaseConductor::Initialize() {
    RegisterWindows();
    RegisterIntents();
    RegisterAnimations();
}

Engine::Task<WindowManager::WindowRef> BaseConductor::Create(Engine::Type windowType) {
    return windowSource->Create(windowType);
}

Engine::Task<> BaseConductor::Destroy(WindowManager::WindowRef window) { return windowSource->Destroy(std::move(window)); }

std::shared_ptr<WindowManager::IntentDefinition<>> BaseConductor::GetDefinitionForType(const std::string& id) const {
    return intentDefinitionSource.GetDefinitionForType(id);
}

std::shared_ptr<WindowManager::ITransitionAnimation> BaseConductor::GetAnimation(
    const WindowManager::WindowRef& source, const WindowManager::WindowRef& target,
    WindowManager::TransitionType transitionType) const {
    return animationSource.GetAnimation(source, target, transitionType);
}

} // namespace ZEV::LibraryConnector
