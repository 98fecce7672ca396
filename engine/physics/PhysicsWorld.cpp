#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/physics/FixedJoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine::detail {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// A body this close to a surface touches it; a touching pair stays touching up to the looser distance.
constexpr float kContactDistance = 1e-4f;
constexpr float kKeepTouching = 1e-3f;
// Conservative advancement stops this far outside the surface, so the contact normal stays defined.
constexpr float kAdvanceGap = 1e-5f;

// A moved collider's box in the tree is its shape's grown by this much, so that small moves (a walking
// prey's parts, frame by frame) leave the tree as it is. Queries test the exact shapes, so a looser box
// only costs a few more of those tests.
constexpr float kTreeMargin = 0.1f;


// Vectors of four floats for the corner sums below: lane by lane the same operations as Vector3's, so
// the same values, in a few instructions.
using Quad = float __attribute__((vector_size(16)));
Quad Load(const Vector3& v) { return Quad{v.x, v.y, v.z, 0}; }
Vector3 Store(Quad q) { return {q[0], q[1], q[2]}; }

bool Inside(Quad lo, Quad hi, const Vector3& outerLo, const Vector3& outerHi) {
    // Without branches: a moving shape leaves its box now and then, at no steady rate.
    const auto in = (lo >= Load(outerLo)) & (hi <= Load(outerHi));
    return (in[0] & in[1] & in[2]) != 0;
}

// The corners of the box Place gives a shape moved to `translation`, without writing the shape.
void PlacedCorners(const ShapeCache& cache, const Vector3& translation, Quad& lo, Quad& hi) {
    const Quad center = Load(cache.placement.linearCenter) + Load(translation);
    const float radius = cache.shape.radius;
    Quad middle = center, size = {};
    switch (cache.shape.kind) {
    case ShapeKind::Sphere: size = Quad{} + 2 * radius; break; // as SphereBounds
    case ShapeKind::Capsule: {                                 // as CapsuleBounds
        const Quad half = Load(cache.placement.half), a = center - half, b = center + half, r = Quad{} + radius;
        const Quad low = (a < b ? a : b) - r;
        size = ((a > b ? a : b) + r) - low;
        middle = low + size * 0.5f;
        break;
    }
    // A box's extents follow from its rotation and size alone, which did not change.
    case ShapeKind::Box: size = Load(cache.box.size()); break;
    }
    const Quad extents = size * 0.5f; // as Bounds keeps them
    lo = middle - extents;
    hi = middle + extents;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool InMask(int layerMask, int layer) { return (static_cast<unsigned>(layerMask) >> layer) & 1u; }

// The moving shape as a swept segment with a radius; a box moves as its bounding sphere.
void AsSegment(const PhysicsShape& s, Vector3& p0, Vector3& p1, float& radius) {
    switch (s.kind) {
    case ShapeKind::Sphere: p0 = p1 = s.center; radius = s.radius; return;
    case ShapeKind::Capsule: p0 = s.a; p1 = s.b; radius = s.radius; return;
    case ShapeKind::Box: p0 = p1 = s.center; radius = s.halfExtents.magnitude(); return;
    }
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() {
    Application::AddFrameHook(FramePhase::FixedUpdate, 0, [this] { Step(Time::deltaTime()); });
    Application::AddResetHook([this] { Reset(); });
}

void PhysicsWorld::Reset() {
    for (Collider* c : colliders_) c->registered_ = false;
    colliders_.clear();
    proxies_.clear();
    treeBuilt_ = false;
    stepCollidersValid_ = false;
    bodies_.clear();
    joints_.clear();
    touching_.clear();
    reports_.clear();
    ++bodyEpoch_;
    gravity = kDefaultGravity;
    queriesHitTriggers = true;
    ignore_.fill(0);
}

// ---- registration -----------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider* collider) {
    if (collider->registered_) return;
    collider->registered_ = true;
    colliders_.push_back(collider);
    const Transform* transform = collider->owner()->transformPointer();
    Proxy& proxy = proxies_.emplace_back();
    proxy.transform = transform;
    proxy.parent = transform->ParentForPhysics();
    treeBuilt_ = false;
    stepCollidersValid_ = false;
}

void PhysicsWorld::Unregister(Collider* collider) {
    if (!collider->registered_) return;
    collider->registered_ = false;
    const auto at = std::find(colliders_.begin(), colliders_.end(), collider);
    // The tree closes the collider's place rather than being built again: hunts take colliders out
    // (prey leaving, parts switched off) far more often than the tree's quality needs a build.
    if (treeBuilt_ && !tree_.Remove(static_cast<int>(at - colliders_.begin()))) treeBuilt_ = false;
    proxies_.erase(proxies_.begin() + (at - colliders_.begin()));
    colliders_.erase(at);
    stepCollidersValid_ = false;
    std::erase_if(touching_, [collider](const Touch& t) { return t.own == collider || t.other == collider; });
}

void PhysicsWorld::Register(Rigidbody* body) {
    if (std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end()) return;
    bodies_.push_back(body);
    ++bodyEpoch_;
}

void PhysicsWorld::Unregister(Rigidbody* body) {
    Erase(bodies_, body);
    ++bodyEpoch_;
    std::erase_if(touching_, [body](const Touch& t) { return t.body == body; });
}

void PhysicsWorld::Register(FixedJoint* joint) {
    if (std::find(joints_.begin(), joints_.end(), joint) == joints_.end()) joints_.push_back(joint);
}

void PhysicsWorld::Unregister(FixedJoint* joint) { Erase(joints_, joint); }

void PhysicsWorld::SetIgnoreCollision(int layer1, int layer2, bool ignore) {
    auto set = [&](int a, int b) {
        if (ignore)
            ignore_[static_cast<std::size_t>(a)] |= 1u << b;
        else
            ignore_[static_cast<std::size_t>(a)] &= ~(1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

// ---- queries ----------------------------------------------------------------------------------------

bool PhysicsWorld::SeesTriggers(TriggerQuery triggers) const {
    return triggers == TriggerQuery::Collide || (triggers == TriggerQuery::UseGlobal && queriesHitTriggers);
}

void PhysicsWorld::EnsureTree() const {
    std::uint64_t clock = Transform::changeClock();
    if (treeBuilt_ && !shapesChanged_ && clock == treeClock_) return;
    const std::size_t count = colliders_.size();
    // A new parent somewhere: every collider's parent is taken again.
    if (const std::uint64_t parentClock = Transform::parentChangeClock(); parentClock != proxyParentClock_) {
        for (Proxy& p : proxies_) p.parent = p.transform->ParentForPhysics();
        proxyParentClock_ = parentClock;
    }
    // Only the colliders whose transform (or an ancestor) or settings changed are re-read; settings are
    // looked at only after one changed.
    const bool rebuild = !treeBuilt_, settingsChanged = shapesChanged_;
    bool moved = false;
    if (rebuild) boxes_.resize(count);
    // Siblings are mostly registered one after another: the last parent's world count is kept.
    const Transform* lastParent = nullptr;
    std::uint64_t lastParentStamp = 0;
    const WorldFrame* lastFrame = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        // The transforms lie all over the heap: each one's change count (its last member, and most
        // often all that is read of it) is fetched a few colliders ahead.
        if (i + 4 < count)
            __builtin_prefetch(reinterpret_cast<const char*>(proxies_[i + 4].transform) + sizeof(Transform) - sizeof(std::uint64_t));
        Proxy& p = proxies_[i];
        if (p.parent && p.parent != lastParent) {
            lastParent = p.parent;
            lastParentStamp = p.parent->worldChangeCount();
            lastFrame = nullptr;
        }
        const std::uint64_t parentStamp = p.parent ? lastParentStamp : 0;
        const std::uint64_t localStamp = p.transform->localChangeCount();
        const std::uint64_t stamp = std::max(localStamp, parentStamp);
        bool settingsCurrent = p.cache.version != 0;
        if (settingsChanged && settingsCurrent) settingsCurrent = colliders_[i]->settingsVersion() == p.cache.version;
        const bool reread = !settingsCurrent || p.cache.stamp != stamp;
        // The corners of the box to hold in the tree, when it may have left the tree's.
        Quad lo, hi;
        bool check = p.boxPending;
        if (reread) {
            const WorldFrame* frame = nullptr;
            if (!rebuild && settingsCurrent) {
                if (!p.parent)
                    frame = &ParentFrameOf(nullptr, 0);
                else
                    frame = lastFrame ? lastFrame : (lastFrame = &ParentFrameOf(p.parent, parentStamp));
            }
            if (frame && Translated(p.cache, *p.transform, *frame, localStamp, stamp, p.pendingTranslation)) {
                // Only moved: the shape is placed when first read, its box is made now.
                p.placePending = true;
                PlacedCorners(p.cache, p.pendingTranslation, lo, hi);
            } else {
                p.placePending = false;
                colliders_[i]->ReadShape(p.cache, *p.transform, p.parent, parentStamp, settingsCurrent);
                lo = Load(p.cache.box.min());
                hi = Load(p.cache.box.max());
            }
            check = true;
        } else if (check) {
            Settle(p);
            lo = Load(p.cache.box.min());
            hi = Load(p.cache.box.max());
        }
        if (rebuild) {
            Settle(p);
            boxes_[i] = p.cache.box;
            p.treeMin = p.cache.box.min();
            p.treeMax = p.cache.box.max();
        } else if (check) {
            if (!Inside(lo, hi, p.treeMin, p.treeMax)) {
                p.treeMin = Store(lo) - Vector3::one() * kTreeMargin;
                p.treeMax = Store(hi) + Vector3::one() * kTreeMargin;
                tree_.SetItemBox(static_cast<int>(i), p.treeMin, p.treeMax);
                moved = true;
            }
        }
        p.boxPending = false;
    }
    if (rebuild)
        tree_.Build(boxes_);
    else if (moved)
        tree_.Refit();
    treeBuilt_ = true;
    shapesChanged_ = false;
    treeClock_ = clock;
}

void PhysicsWorld::Settle(Proxy& proxy) {
    if (!proxy.placePending) return;
    Place(proxy.cache.shape, proxy.cache.box, proxy.cache.placement, proxy.pendingTranslation);
    proxy.placePending = false;
}

const ShapeCache& PhysicsWorld::CurrentShape(std::size_t index) const {
    Proxy& p = proxies_[index];
    const std::uint64_t parentStamp = p.parent ? p.parent->worldChangeCount() : 0;
    if (std::max(p.transform->localChangeCount(), parentStamp) != p.cache.stamp) {
        p.placePending = false;
        colliders_[index]->ReadShape(p.cache, *p.transform, p.parent, parentStamp, true);
        p.boxPending = true;
    } else {
        Settle(p);
    }
    return p.cache;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask, TriggerQuery triggers) const {
    float length = direction.magnitude();
    if (!Finite(origin) || !std::isfinite(length) || !(length > 0) || !(maxDistance >= 0)) return false;
    EnsureTree();
    Vector3 d = direction / length;
    bool withTriggers = SeesTriggers(triggers);
    float best = maxDistance;
    Vector3 bestNormal;
    int found = -1;
    tree_.QueryRay(origin, d, maxDistance, [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        float t;
        Vector3 n;
        // Equal distances go to the collider registered first. The tree is current, so every shape is
        // once placed.
        // The mask and the trigger flag are read from the collider only for a nearer hit, as the shapes
        // lie together and the colliders do not.
        Proxy& p = proxies_[k];
        Settle(p);
        if (p.cache.shape.Raycast(origin, d, best, t, n) &&
            (found < 0 || t < best || (t == best && i < found))) {
            const Collider* c = colliders_[k];
            if (!InMask(layerMask, c->owner()->layer()) || (c->isTrigger_ && !withTriggers)) return best;
            best = t;
            bestNormal = n;
            found = i;
        }
        return best;
    });
    if (found < 0) return false;
    hit = RaycastHit(Ref<Collider>(colliders_[static_cast<std::size_t>(found)]), origin + d * best, bestNormal, best);
    return true;
}

int PhysicsWorld::OverlapSphere(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                int layerMask, TriggerQuery triggers) const {
    if (!Finite(position) || !(radius >= 0) || !std::isfinite(radius)) return 0;
    EnsureTree();
    bool withTriggers = SeesTriggers(triggers);
    found_.clear();
    const Bounds around(position, Vector3::one() * (2 * radius));
    tree_.QueryBox(around.min(), around.max(), [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        Proxy& p = proxies_[k];
        Settle(p);
        if (p.cache.shape.Distance(position) > radius) return;
        const Collider* c = colliders_[k];
        if (InMask(layerMask, c->owner()->layer()) && !(c->isTrigger_ && !withTriggers)) found_.push_back(i);
    });
    std::sort(found_.begin(), found_.end());
    std::size_t count = std::min(found_.size(), results.size());
    for (std::size_t k = 0; k < count; ++k)
        results[k] = Ref<Collider>(colliders_[static_cast<std::size_t>(found_[k])]);
    return static_cast<int>(count);
}

// ---- the step ---------------------------------------------------------------------------------------

bool PhysicsWorld::Sweep(Collider* own, const PhysicsShape& moving, const Vector3& motion, Collider* other,
                         const PhysicsShape& target, Contact& contact) const {
    Vector3 p0, p1;
    float radius = 0;
    AsSegment(moving, p0, p1, radius);
    float length = motion.magnitude();
    Vector3 dir = motion / length;

    Vector3 onSegment, onShape;
    auto distanceAt = [&](float time) {
        Vector3 offset = motion * time;
        return target.SegmentDistance(p0 + offset, p1 + offset, onSegment, onShape) - radius;
    };
    auto normalAt = [&] {
        Vector3 n = onSegment - onShape;
        return n.sqrMagnitude() > 1e-12f ? n.normalized() : -dir;
    };

    float gap = distanceAt(0);
    if (gap <= kContactDistance) {
        Vector3 n = normalAt();
        if (Vector3::Dot(motion, n) >= 0) return false; // touching, moving away or along
        contact = {own, other, 0, onShape, n};
        return true;
    }
    // A sphere against a sphere or capsule, and a capsule against a sphere, are ray casts against the
    // target grown by the moving radius.
    bool point = (p0 - p1).sqrMagnitude() == 0;
    if (point && target.kind != ShapeKind::Box) {
        PhysicsShape grown = target;
        grown.radius += radius;
        float t;
        Vector3 n;
        if (!grown.Raycast(p0, dir, length, t, n)) return false;
        contact = {own, other, t / length, p0 + dir * t - n * radius, n};
        return true;
    }
    if (!point && target.kind == ShapeKind::Sphere) {
        PhysicsShape grown = moving;
        grown.kind = ShapeKind::Capsule;
        grown.a = p0;
        grown.b = p1;
        grown.radius = radius + target.radius;
        float t;
        Vector3 n;
        if (!grown.Raycast(target.center, -dir, length, t, n)) return false;
        contact = {own, other, t / length, target.center - n * target.radius, -n};
        return true;
    }
    // Otherwise conservative advancement: moving by the gap can never pass the first contact.
    float time = 0;
    for (int i = 0; i < 100; ++i) {
        time += std::max(gap - 0.5f * kAdvanceGap, 0.0f) / length;
        if (time > 1) return false;
        gap = distanceAt(time);
        if (gap <= kAdvanceGap) break;
    }
    contact = {own, other, time, onShape, normalAt()};
    return true;
}

bool PhysicsWorld::WasTouching(Collider* own, Collider* other) const {
    return std::any_of(startTouching_.begin(), startTouching_.end(),
                       [&](const Touch& t) { return t.own == own && t.other == other; });
}

bool PhysicsWorld::StillTouching(const Touch& touch) const {
    Vector3 onSegment, onShape, p0, p1;
    float radius = 0;
    AsSegment(touch.own->worldShape(), p0, p1, radius);
    return touch.other->worldShape().SegmentDistance(p0, p1, onSegment, onShape) - radius <= kKeepTouching;
}

// For non-kinematic bodies only: a kinematic one follows its transform, read when asked.
void PhysicsWorld::MoveBody(Rigidbody* body, float dt) {
    body->SyncFromTransform();
    Transform& transform = *body->owner()->transformPointer();
    // An ancestor moved since the body last wrote its pose: the body stays where it was.
    if (transform.worldChangeCount() != transform.localChangeCount()) body->WritePose();

    body->velocity_ += ((body->useGravity_ ? gravity : Vector3::zero()) + body->force_ / body->mass_) * dt;
    body->force_ = Vector3::zero();
    Vector3 motion = body->velocity_ * dt;

    // Pairs that separated since the last step (the body was moved away) count as new when they meet.
    startTouching_.clear();
    for (const Touch& t : touching_)
        if (t.body == body && StillTouching(t)) startTouching_.push_back(t);

    Contact best;
    best.time = kInf;
    int bestIndex = -1;
    if (motion.sqrMagnitude() > 0 && Finite(motion)) {
        for (const int ownIndex : body->stepColliders_) {
            Collider* own = colliders_[static_cast<std::size_t>(ownIndex)];
            if (own->isTrigger_) continue;
            int ownLayer = own->owner()->layer();
            // Placing the body may have moved its colliders since the refit.
            const ShapeCache& ownShape = CurrentShape(static_cast<std::size_t>(ownIndex));
            // The box swept along the motion, grown by twice the contact distance (the search only has
            // to hold every collider the motion can reach).
            const Vector3 lo = ownShape.box.min(), hi = ownShape.box.max(), grow = Vector3::one() * (2 * kContactDistance);
            tree_.QueryBox(Vector3::Min(lo, lo + motion) - grow, Vector3::Max(hi, hi + motion) + grow, [&](int i) {
                if (i == ownIndex) return; // its own box always meets the sweep
                Collider* other = colliders_[static_cast<std::size_t>(i)];
                if (other->isTrigger_ || IgnoresCollision(ownLayer, other->owner()->layer())) return;
                Rigidbody* otherBody = other->AttachedBody();
                if (otherBody == body || (otherBody && !otherBody->isKinematic_)) return;
                Contact c;
                // Ties go to the collider registered first, as the scan order of the tree is not theirs.
                if (Sweep(own, ownShape.shape, motion, other, CurrentShape(static_cast<std::size_t>(i)).shape, c) &&
                    (c.time < best.time || (c.time == best.time && i < bestIndex))) {
                    best = c;
                    bestIndex = i;
                }
            });
        }
    }
    bool hit = best.time <= 1;
    Vector3 velocityAtContact = body->velocity_;
    if (Finite(motion)) body->position_ += motion * (hit ? best.time : 1.0f);
    if (hit) {
        float into = Vector3::Dot(body->velocity_, best.normal);
        if (into < 0) body->velocity_ -= best.normal * into;
    }
    body->WritePose();

    for (const Touch& t : startTouching_)
        if (!(hit && t.own == best.own && t.other == best.other) && StillTouching(t)) nextTouching_.push_back(t);
    if (hit) {
        if (!WasTouching(best.own, best.other)) reports_.push_back({body, best, velocityAtContact});
        nextTouching_.push_back({body, best.own, best.other});
    }
}

void PhysicsWorld::Dispatch(const Report& report) {
    Collider* own = report.contact.own;
    Collider* other = report.contact.other;
    if (own->IsDestroyed() || other->IsDestroyed() || report.body->IsDestroyed()) return;
    Rigidbody* otherBody = other->AttachedBody();
    SceneObject* bodyObject = report.body->owner();
    SceneObject* otherObject = otherBody ? otherBody->owner() : other->owner();
    Vector3 otherVelocity = otherBody ? otherBody->velocity() : Vector3::zero();
    const Vector3& point = report.contact.point;
    const Vector3& normal = report.contact.normal;

    Collision forBody(Ref<Collider>(other), Ref<Rigidbody>(otherBody), Ref<SceneObject>(otherObject),
                      otherVelocity - report.bodyVelocity, {point, normal, Ref<Collider>(own), Ref<Collider>(other)});
    Collision forOther(Ref<Collider>(own), Ref<Rigidbody>(report.body), Ref<SceneObject>(bodyObject),
                       report.bodyVelocity - otherVelocity, {point, -normal, Ref<Collider>(other), Ref<Collider>(own)});
    auto send = [this](SceneObject* target, const Collision& collision) {
        if (target->IsDestroyed()) return;
        handlerTargets_.clear();
        for (int i = 0; i < target->componentCount(); ++i)
            handlerTargets_.push_back(target->GetComponentAtIndex(i).get());
        for (Component* c : handlerTargets_) {
            if (!c || c->IsDestroyed()) continue;
            Behaviour* b = c->AsBehaviour();
            auto* handler = dynamic_cast<ICollisionEnterHandler*>(c);
            if (!handler || !b || !b->isActiveAndEnabled()) continue;
            try {
                handler->OnCollisionEnter(collision);
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    };
    send(bodyObject, forBody);
    send(otherObject, forOther);
}

void PhysicsWorld::GatherStepColliders() {
    // Only a registration, a new parent somewhere or a body joining or leaving can change which
    // colliders move with which body; the trigger flag is read as the body moves.
    std::uint64_t parentClock = Transform::parentChangeClock();
    if (stepCollidersValid_ && stepParentClock_ == parentClock && stepBodyEpoch_ == bodyEpoch_) return;
    for (Rigidbody* body : bodies_) body->stepColliders_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (Rigidbody* body = colliders_[i]->AttachedBody(); body && body->isActiveAndEnabled())
            body->stepColliders_.push_back(static_cast<int>(i));
    stepCollidersValid_ = true;
    stepParentClock_ = parentClock;
    stepBodyEpoch_ = bodyEpoch_;
}

void PhysicsWorld::StepRefit() {
    EnsureTree();
    GatherStepColliders();
}

void PhysicsWorld::StepBodies(float dt) {
    stepBodies_.assign(bodies_.begin(), bodies_.end());
    nextTouching_.clear();
    reports_.clear();
    // Most bodies are kinematic and only their flag is read: it is fetched a few bodies ahead.
    const std::size_t count = stepBodies_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 8 < count) __builtin_prefetch(&stepBodies_[i + 8]->isKinematic_);
        if (!stepBodies_[i]->isKinematic_) MoveBody(stepBodies_[i], dt);
    }
    touching_.swap(nextTouching_);
}

void PhysicsWorld::StepJoints() {
    for (FixedJoint* joint : joints_) joint->Apply();
    for (std::size_t i = 0; i < reports_.size(); ++i) {
        Report report = reports_[i];
        Dispatch(report);
    }
}

} // namespace Engine::detail
