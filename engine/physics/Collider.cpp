#include "engine/physics/Collider.h"

#include <algorithm>
#include <cstring>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// The world values composed down from the root, affine matrices as the transform's world matrix does;
// the lossy scale is that matrix read in the object's own axes.
// The rotated unit axes (the rotation matrix's columns) of a unit quaternion.
void Axes(const Quaternion& q, Vector3 (&axes)[3]) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    axes[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
    axes[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
    axes[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
}

// The parent's world frame composed with the transform's local values: rotated, scaled axes, then the
// position (the scale is filled in by WorldFrameOf).
detail::WorldFrame Compose(const detail::WorldFrame& parent, const Transform& t) {
    detail::WorldFrame frame;
    Quaternion r = t.localRotation();
    Vector3 s = t.localScale(), p = t.localPosition();
    Vector3 local[3];
    Axes(r, local);
    local[0] *= s.x;
    local[1] *= s.y;
    local[2] *= s.z;
    for (int i = 0; i < 3; ++i) frame.columns[i] = parent.Linear(local[i]);
    frame.translation = parent.Linear(p) + parent.translation;
    frame.rotation = parent.rotation * r;
    return frame;
}

detail::WorldFrame ChainFrame(const Transform& transform) {
    const Transform* parent = transform.ParentForPhysics();
    return Compose(parent ? ChainFrame(*parent) : detail::WorldFrame(), transform);
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Parent frames are kept by parent, a few dozen places by address, keyed by the parent and its world
// count (counts come from one rising clock, so no later transform at the same address can match a kept
// key): the colliders of a hunt's prey hang under a few parents, read in turns by the refit and by
// game code. A root parent that only moved keeps its axes and rotation, which follow from its local
// rotation and scale alone: only its translation is made again, by the sums Compose makes.
struct ParentFrameCache {
    const Transform* parent = nullptr;
    std::uint64_t stamp = 0;
    bool root = false; // the parent had no parent of its own
    Quaternion localRotation;
    Vector3 localScale;
    detail::WorldFrame frame;
};
constexpr std::size_t kParentFrames = 64;
ParentFrameCache parentFrameCache[kParentFrames];
const detail::WorldFrame rootFrame;

ParentFrameCache& ParentFrameSlot(const Transform* parent) {
    const auto bits = reinterpret_cast<std::uintptr_t>(parent);
    return parentFrameCache[(bits >> 6 ^ bits >> 12) % kParentFrames];
}

} // namespace

namespace detail {

const WorldFrame& ParentFrameOf(const Transform* parent, std::uint64_t stamp) {
    if (!parent) return rootFrame;
    ParentFrameCache& cache = ParentFrameSlot(parent);
    if (cache.parent == parent && cache.stamp == stamp) return cache.frame;
    const Quaternion rotation = parent->localRotation();
    const Vector3 scale = parent->localScale();
    const bool root = parent->ParentForPhysics() == nullptr;
    if (cache.parent == parent && cache.root && root && SameBits(cache.localRotation, rotation) &&
        SameBits(cache.localScale, scale)) {
        cache.frame.translation = rootFrame.Linear(parent->localPosition()) + rootFrame.translation;
    } else {
        cache.frame = ChainFrame(*parent);
        cache.root = root;
        cache.localRotation = rotation;
        cache.localScale = scale;
    }
    cache.parent = parent;
    cache.stamp = stamp;
    return cache.frame;
}

} // namespace detail

bool Collider::Refresh(detail::ShapeCache& cache) const {
    const Transform& t = *owner()->transformPointer();
    // The world count, with the parent's kept for its frame.
    const Transform* parent = t.ParentForPhysics();
    const std::uint64_t parentStamp = parent ? parent->worldChangeCount() : 0;
    const std::uint64_t stamp = std::max(t.localChangeCount(), parentStamp);
    if (cache.version == settingsVersion_ && cache.stamp == stamp) return false;
    ReadShape(cache, t, parent, parentStamp, cache.version == settingsVersion_);
    return true;
}

void Collider::ReadShape(detail::ShapeCache& cache, const Transform& transform, const Transform* parentTransform,
                         std::uint64_t parentStamp, bool settingsCurrent) const {
    const detail::WorldFrame& parent = detail::ParentFrameOf(parentTransform, parentStamp);
    const std::uint64_t localStamp = transform.localChangeCount();
    const std::uint64_t stamp = std::max(localStamp, parentStamp);
    Vector3 translation;
    if (settingsCurrent && detail::Translated(cache, transform, parent, localStamp, stamp, translation)) {
        detail::Place(cache.shape, cache.box, cache.placement, translation);
        return;
    }
    const Quaternion rotation = transform.localRotation();
    const Vector3 scale = transform.localScale();
    cache.localStamp = localStamp;
    cache.parentOffset = parent.Linear(transform.localPosition());
    detail::WorldFrame frame = Compose(parent, transform);
    Vector3 axes[3];
    Axes(frame.rotation, axes);
    for (int i = 0; i < 3; ++i) frame.scale[i] = Vector3::Dot(axes[i], frame.columns[i]);
    BuildShape(frame, cache.shape, cache.placement);
    cache.box = cache.shape.bounds();
    for (int i = 0; i < 3; ++i) cache.parentColumns[i] = parent.columns[i];
    cache.parentRotation = parent.rotation;
    cache.localRotation = rotation;
    cache.localScale = scale;
    cache.stamp = stamp;
    cache.version = settingsVersion_;
}

Rigidbody* Collider::AttachedBody() const {
    // Only a new parent somewhere or a body joining or leaving can change the answer.
    std::uint64_t stamp = Transform::parentChangeClock();
    std::uint64_t epoch = detail::PhysicsWorld::Get().bodyEpoch();
    if (stamp != attachedStamp_ || epoch != attachedEpoch_) {
        attached_ = owner()->GetComponentInParent<Rigidbody>(true).get();
        attachedStamp_ = stamp;
        attachedEpoch_ = epoch;
    }
    return attached_;
}

Ref<Rigidbody> Collider::attachedRigidbody() const { return Ref<Rigidbody>(AttachedBody()); }

void Collider::MarkShapeChanged() {
    ++settingsVersion_;
    if (registered_) detail::PhysicsWorld::Get().MarkShapesChanged();
}

void Collider::OnEnable() { detail::PhysicsWorld::Get().Register(this); }

void Collider::OnDisable() { detail::PhysicsWorld::Get().Unregister(this); }

} // namespace Engine

// The stored fields of Collider's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Collider, Behaviour, isTrigger_)
