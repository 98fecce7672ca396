#pragma once
// Gives a pooled effect back to its pool when its particle system stops (the system's stop action
// must be Callback).
#include <memory>

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/context/IPoolableComponent.h"

namespace Tarsk::Utils {
class Pool;
}

class ParticleRecycler : public Engine::Behaviour,
                         public Tarsk::Utils::IPoolableComponent,
                         public Engine::IParticleSystemStoppedHandler {
public:
    void OnPoolAwake(Tarsk::Utils::Pool& pool) override;
    void OnParticleSystemStopped() override;

    ENGINE_DECLARE_FIELDS(ParticleRecycler)

private:
    std::weak_ptr<Tarsk::Utils::Pool> pool;
};
