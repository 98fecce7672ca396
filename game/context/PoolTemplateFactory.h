#pragma once
// One pool and one template as an asynchronous spawn and release pair; failures surface through the
// returned tasks.
#include <memory>

#include "engine/tasks/Task.h"
#include "game/context/Pool.h"

namespace Tarsk::Utils {

class PoolTemplateFactory {
public:
    PoolTemplateFactory(std::shared_ptr<Utils::Pool> pool, Engine::Ref<Engine::SceneObject> itemTemplate)
        : Pool(std::move(pool)), Template(std::move(itemTemplate)) {}

    Engine::Task<Engine::Ref<Engine::SceneObject>> Spawn();
    Engine::Task<> Release(const Engine::Ref<Engine::SceneObject>& item);

    std::shared_ptr<Utils::Pool> Pool;
    Engine::Ref<Engine::SceneObject> Template;
};

} // namespace Tarsk::Utils
