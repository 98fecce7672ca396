#pragma once
// Engine internals of the physics facet: the registered colliders, bodies and joints, the settings,
// the queries and the fixed step. Not for game code; Physics.h is the interface.
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Engine {
class FixedJoint;
}

namespace Engine::detail {

// The world frame of a collider's parent (the identity without one), kept for a few dozen parents.
const WorldFrame& ParentFrameOf(const Transform* parent, std::uint64_t stamp);
// Whether the cache was read with the parent's axes and rotation bit for bit as they are now.
inline bool SameParentAxes(const ShapeCache& cache, const WorldFrame& parent) {
    return cache.version != 0 && std::memcmp(cache.parentColumns, parent.columns, sizeof parent.columns) == 0 &&
           std::memcmp(&cache.parentRotation, &parent.rotation, sizeof parent.rotation) == 0;
}

// When the shape's settings are current and only its translation can have changed since the cache was
// read (the parent's axes and the transform's rotation and scale bit for bit as they were): the cache
// brought up to the transform's counts, with the translation to place the shape at, and true. Else
// false, the cache as it was.
inline bool Translated(ShapeCache& cache, const Transform& transform, const WorldFrame& parent,
                       std::uint64_t localStamp, std::uint64_t stamp, Vector3& translation) {
    if (!SameParentAxes(cache, parent)) return false;
    // The world axes, rotation and scale follow from the parent's axes and rotation and the local
    // rotation and scale alone: with those bit for bit the same, only the centre (and a capsule's ends)
    // move, and they are placed by the same sums as a full build makes. When the transform itself did
    // not change (only the parent moved), its offset in the parent is as it was.
    if (localStamp != cache.localStamp) {
        const Quaternion rotation = transform.localRotation();
        const Vector3 scale = transform.localScale();
        if (std::memcmp(&cache.localRotation, &rotation, sizeof rotation) != 0 ||
            std::memcmp(&cache.localScale, &scale, sizeof scale) != 0)
            return false;
        cache.localStamp = localStamp;
        cache.parentOffset = parent.Linear(transform.localPosition());
    }
    cache.stamp = stamp;
    translation = cache.parentOffset + parent.translation;
    return true;
}

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);
    void Register(FixedJoint* joint);
    void Unregister(FixedJoint* joint);
    // A registered collider's settings changed: the tree refits before the next query.
    void MarkShapesChanged() { shapesChanged_ = true; }
    // Advances when a body joins or leaves, so colliders look their body up again.
    std::uint64_t bodyEpoch() const { return bodyEpoch_; }

    Vector3 gravity = kDefaultGravity;
    bool queriesHitTriggers = true;
    bool IgnoresCollision(int layer1, int layer2) const { return (ignore_[layer1] >> layer2) & 1u; }
    void SetIgnoreCollision(int layer1, int layer2, bool ignore);

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                 TriggerQuery triggers) const;
    int OverlapSphere(const Vector3& position, float radius, std::span<Ref<Collider>> results, int layerMask,
                      TriggerQuery triggers) const;

    // One fixed step of dt seconds: the three phases below in turn.
    void Step(float dt) {
        StepRefit();
        StepBodies(dt);
        StepJoints();
    }
    // The phases of a step, apart so they can be timed: the tree brought up to date with the moved
    // colliders; the bodies integrated and swept; the joints applied and the contacts reported.
    void StepRefit();
    void StepBodies(float dt);
    void StepJoints();

private:
    static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};

    struct Contact {
        Collider* own = nullptr;
        Collider* other = nullptr;
        float time = 0; // fraction of the step's motion
        Vector3 point;
        Vector3 normal; // from the other side towards the body
    };
    struct Touch {
        Rigidbody* body;
        Collider* own;
        Collider* other;
    };
    struct Report {
        Rigidbody* body;
        Contact contact;
        Vector3 bodyVelocity;
    };

    PhysicsWorld();
    void Reset();
    bool SeesTriggers(TriggerQuery triggers) const;
    void MoveBody(Rigidbody* body, float dt);
    bool Sweep(Collider* own, const PhysicsShape& moving, const Vector3& motion, Collider* other,
               const PhysicsShape& target, Contact& contact) const;
    bool WasTouching(Collider* own, Collider* other) const;
    bool StillTouching(const Touch& touch) const;
    void Dispatch(const Report& report);
    // Brings the shapes and the tree in line with the colliders: the tree rebuilt after registrations,
    // refitted after moves.
    void EnsureTree() const;
    // The registered collider's shape as its transform stands now (the step reads a moving body's own
    // shape after placing the body).
    const ShapeCache& CurrentShape(std::size_t index) const;
    // Each body's solid colliders, gathered again only when what decides them changed.
    void GatherStepColliders();

    // What queries and steps read of each registered collider, beside it in registration order: the
    // transform and its parent (taken again after any new parent) and the shape read from them, so a
    // refit walks one compact array and touches a collider itself only to build its shape anew.
    struct alignas(64) Proxy {
        // What every refit reads of every collider shares the first line.
        const Transform* transform = nullptr;
        const Transform* parent = nullptr;
        // The box the tree has for the collider: the shape's box when built, else a moved shape's box
        // grown by a margin, kept while the shape stays inside it.
        Vector3 treeMin, treeMax;
        // Moved with its parent alone at a refit: the shape is placed at this translation when it is
        // first read, as most moved shapes are not read before they move again.
        Vector3 pendingTranslation;
        bool placePending = false;
        // Re-read outside a refit: the tree's box may no longer hold it.
        bool boxPending = false;
        ShapeCache cache;
    };
    // The proxy's shape placed, if a refit left that to its first reader.
    static void Settle(Proxy& proxy);

    std::vector<Collider*> colliders_;
    mutable std::vector<Proxy> proxies_;
    mutable std::uint64_t proxyParentClock_ = 0;
    std::vector<Rigidbody*> bodies_;
    std::vector<FixedJoint*> joints_;
    std::uint64_t bodyEpoch_ = 1;
    std::array<std::uint32_t, 32> ignore_{};

    // Reused by every step so a warm step allocates nothing.
    std::vector<Rigidbody*> stepBodies_;
    bool stepCollidersValid_ = false;
    std::uint64_t stepParentClock_ = 0;
    std::uint64_t stepBodyEpoch_ = 0;
    mutable ColliderTree tree_;
    mutable std::vector<Bounds> boxes_;
    mutable bool treeBuilt_ = false;
    mutable bool shapesChanged_ = false;
    mutable std::uint64_t treeClock_ = 0;
    mutable std::vector<int> found_;
    std::vector<Touch> touching_;
    std::vector<Touch> startTouching_;
    std::vector<Touch> nextTouching_;
    std::vector<Report> reports_;
    std::vector<Component*> handlerTargets_;
};

} // namespace Engine::detail
