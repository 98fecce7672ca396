#pragma once
// Physics queries and settings. Queries see every enabled collider on an object active in hierarchy in
// a loaded scene, at its transform's current place; they test shapes exactly. Settings return to their
// defaults in Application::ResetForTests.
#include <limits>
#include <span>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

// Whether a query sees trigger colliders: UseGlobal follows Physics::queriesHitTriggers.
enum class TriggerQuery { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
public:
    static constexpr int AllLayers = -1;
    // Every layer but "Ignore Raycast" (2).
    static constexpr int DefaultQueryLayers = ~(1 << 2);

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The nearest hit at most maxDistance along the ray (equal distances: the collider registered
    // first). A ray starting inside or on a collider does not hit it; a zero or non-finite direction
    // hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = DefaultQueryLayers,
                        TriggerQuery triggers = TriggerQuery::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultQueryLayers, TriggerQuery triggers = TriggerQuery::UseGlobal);
    // Writes the colliders whose volume touches the sphere (distance <= radius), in registration order,
    // into results; at most results.size() of them, the rest dropped. Returns the count written.
    static int OverlapSphere(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                             int layerMask = AllLayers, TriggerQuery triggers = TriggerQuery::UseGlobal);

    // The collision matrix: bodies on ignoring layers pass through each other. Layers 0 to 31;
    // ArgumentOutOfRangeException otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

} // namespace Engine
