/*
 * Runs the pool's rent and release synchronously and wraps each outcome in an already finished
 * task, so a throw from the pool reaches the caller through the task and not out of the call.
 */
#include "game/context/PoolTemplateFactory.h"

namespace Tarsk::Utils {

Engine::Task<Engine::Ref<Engine::SceneObject>> PoolTemplateFactory::Spawn() {
    try {
        return Engine::Task<Engine::Ref<Engine::SceneObject>>::FromResult(Pool->Rent(Template, {}, false));
    } catch (...) {
        return Engine::Task<Engine::Ref<Engine::SceneObject>>::FromException(std::current_exception());
    }
}

Engine::Task<> PoolTemplateFactory::Release(const Engine::Ref<Engine::SceneObject>& item) {
    try {
        Pool->ReleaseItem(item);
        return Engine::Task<>::CompletedTask();
    } catch (...) {
        return Engine::Task<>::FromException(std::current_exception());
    }
}

} // namespace Tarsk::Utils
