/*
 * Keeps a weak pointer to the pool passed at pool awake and, when the particles stop, releases the
 * whole scene object to it if it still exists.
 */
#include "minigame/shooting/ParticleRecycler.h"

#include "engine/scene/SceneObject.h"
#include "game/context/Pool.h"

void ParticleRecycler::OnPoolAwake(Tarsk::Utils::Pool& owner) { pool = owner.weak_from_this(); }

void ParticleRecycler::OnParticleSystemStopped() {
    if (auto owner = pool.lock()) owner->ReleaseItem(Engine::Ref<Engine::SceneObject>(sceneObject()));
}

// The stored fields of ParticleRecycler's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ParticleRecycler, Engine::Behaviour)
