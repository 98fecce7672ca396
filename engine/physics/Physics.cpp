/*
 * A static front that forwards settings and queries to the PhysicsWorld instance and keeps no
 * state of its own. Only the two collision matrix calls check their arguments here, before they
 * reach the world.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Exceptions.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// The caller passes its parameter's name, so the exception tells which of the two layers was
// wrong: 0 and 31 pass, -1 and 32 throw.
void CheckLayer(int layer, const char* name) {
    if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException(name);
}
} // namespace

Vector3 Physics::gravity() { return detail::PhysicsWorld::Get().gravity; }
void Physics::SetGravity(const Vector3& gravity) { detail::PhysicsWorld::Get().gravity = gravity; }
bool Physics::queriesHitTriggers() { return detail::PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { detail::PhysicsWorld::Get().queriesHitTriggers = hit; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, TriggerQuery triggers) {
    return detail::PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, TriggerQuery triggers) {
    // Goes through the overload above, so both forms give the same result for the same ray.
    return Raycast(ray.origin(), ray.direction(), hit, maxDistance, layerMask, triggers);
}

int Physics::OverlapSphere(const Vector3& position, float radius, std::span<Ref<Collider>> results, int layerMask,
                           TriggerQuery triggers) {
    return detail::PhysicsWorld::Get().OverlapSphere(position, radius, results, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both layers are checked before the world is changed, so a bad second one leaves the matrix
    // as it was.
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    detail::PhysicsWorld::Get().SetIgnoreCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    return detail::PhysicsWorld::Get().IgnoresCollision(layer1, layer2);
}

} // namespace Engine
