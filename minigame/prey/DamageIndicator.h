#pragma once
// The damage number over a prey for one hit; pooled, rented by the prey's head-up display. It goes
// back to its pool 550 ms of game time after its set-up, whatever happens to the prey.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/TextLabel.h"
#include "game/context/IPoolableComponent.h"

namespace Tarsk::Utils {
class Pool;
}

namespace Tarsk::Controllers {

class DamageIndicator : public Engine::Behaviour, public Utils::IPoolableComponent {
public:
    Engine::Ref<Engine::TextLabel> damageText;

    void OnPoolAwake(Utils::Pool& pool) override;
    // Shows the damage rounded to a whole number (halves to even); `originPlacement` is not used.
    void Setup(float damage, const Engine::Ref<Engine::Transform>& originPlacement = {});

    ENGINE_DECLARE_FIELDS(DamageIndicator)

private:
    static Engine::Task<> ReleaseLater(std::weak_ptr<Utils::Pool> pool, Engine::Ref<Engine::SceneObject> item);

    std::weak_ptr<Utils::Pool> pool;
};

} // namespace Tarsk::Controllers
