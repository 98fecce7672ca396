#pragma once
// A pooled blood splat that goes back to its pool when its particle system stops. Tagged
// "SplatParticle" when handed out, so the hunt's end finds the splats still showing.
#include <memory>

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/context/IPoolableComponent.h"

namespace Tarsk::Utils {
class Pool;
}

namespace Tarsk::Controllers {

class BloodSplatRecycler : public Engine::Behaviour,
                           public Utils::IPoolableComponent,
                           public Engine::IParticleSystemStoppedHandler {
public:
    void OnPoolAwake(Utils::Pool& pool) override;
    void OnParticleSystemStopped() override;

    ENGINE_DECLARE_FIELDS(BloodSplatRecycler)

private:
    std::weak_ptr<Utils::Pool> pool;
};

} // namespace Tarsk::Controllers
