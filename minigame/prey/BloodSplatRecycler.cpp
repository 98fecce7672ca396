/*
 * Tags the splat and notes its pool on waking, then releases the scene object once the particles
 * stop.
 */
#include "minigame/prey/BloodSplatRecycler.h"

#include <string>

#include "game/context/Pool.h"
#include "game/context/TagsAndLayers.h"

namespace Tarsk::Controllers {

void BloodSplatRecycler::OnPoolAwake(Utils::Pool& owner) {
    if (!CompareTag(Utils::TagsAndLayers::SplatParticleTag))
        sceneObject()->SetTag(std::string(Utils::TagsAndLayers::SplatParticleTag));
    // Held weakly: if the pool is gone by then, the stop is ignored.
    pool = owner.weak_from_this();
}

void BloodSplatRecycler::OnParticleSystemStopped() {
    if (auto p = pool.lock()) p->ReleaseItem(sceneObject());
}

} // namespace Tarsk::Controllers

// The stored fields of BloodSplatRecycler's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::BloodSplatRecycler, Engine::Behaviour)
