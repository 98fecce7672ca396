/*
 * Keeps position, rotation and scale relative to the parent and works out world values on demand
 * by climbing the parent chain, so no world value is stored here. World setters convert their
 * argument into the parent's space and end in the local setters, which call MarkChanged. The tree
 * itself lives in the owning scene objects; parent changes and sibling lists go through
 * SceneRuntime.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneRuntime.h"

namespace Engine {

using detail::SceneRuntime;

namespace {
// Brings an angle into 0 up to but not including 360. fmod keeps the sign, so -450 gives -90 and
// then 270. A tiny negative such as -1e-9 rounds to exactly 360 after the addition, which the last
// test turns into 0.
float Wrap360(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a = 0;
    return a;
}
} // namespace

void Transform::DeclareFields(FieldList<Transform>& f) {
    f.Inherit<Component>();
    f("localPosition", &Transform::localPosition_)("localRotation", &Transform::localRotation_);
    f("localScale", &Transform::localScale_)("localEulerAnglesHint", &Transform::eulerHint_);
}

// ---- hierarchy

Ref<Transform> Transform::parent() const {
    SceneObject* p = owner()->parent_;
    return p ? Ref<Transform>(p->transform_) : Ref<Transform>();
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    SceneRuntime::Get().SetParent(owner(), parent ? parent->owner() : nullptr, worldPositionStays);
}

Ref<Transform> Transform::root() const {
    SceneObject* o = owner();
    while (o->parent_) o = o->parent_;
    return Ref<Transform>(o->transform_);
}

int Transform::childCount() const { return static_cast<int>(owner()->children_.size()); }

Ref<Transform> Transform::GetChild(int index) const {
    const auto& children = owner()->children_;
    if (index < 0 || index >= static_cast<int>(children.size()))
        throw ArgumentOutOfRangeException("Transform child out of bounds");
    return Ref<Transform>(children[static_cast<std::size_t>(index)]->transform_);
}

// Unlike GetChild, an index out of range gives null instead of throwing, so a walk can count up
// until it gets null.
const Transform* Transform::ChildForWalk(int index) const {
    const auto& children = owner()->children_;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->transform_;
}

std::vector<Ref<Transform>> Transform::children() const {
    std::vector<Ref<Transform>> out;
    for (const auto& c : owner()->children_) out.emplace_back(c->transform_);
    return out;
}

int Transform::GetSiblingIndex() const {
    SceneObject* o = owner();
    // An object with neither scene nor parent is in no sibling list, so it must leave before
    // SiblingsOf is asked for one.
    if (!o->scene_ && !o->parent_) return 0;
    const auto& siblings = SceneRuntime::Get().SiblingsOf(o);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == o) return static_cast<int>(i);
    return 0;
}

// The index is the place after the move: in A B C D, moving A to 2 gives B C A D. Values out of
// range are clamped, which SetAsLastSibling relies on when it passes the largest int.
void Transform::SetSiblingIndex(int index) {
    SceneObject* o = owner();
    if (!o->scene_ && !o->parent_) return;
    auto& siblings = SceneRuntime::Get().SiblingsOf(o);
    int current = GetSiblingIndex();
    int last = static_cast<int>(siblings.size()) - 1;
    index = index < 0 ? 0 : (index > last ? last : index);
    if (index == current) return;
    // Taken out of its slot before the erase, so the list's hold on the object passes to the local
    // and then to the new slot.
    auto owned = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(owned));
    SceneRuntime::Get().NotifyChildrenChanged(o->parent_);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Descends one name per slash-separated part, taking the first child that matches and never going
// back: if two children are called a and just the second has a child b, "a/b" finds nothing. An
// empty path gives this transform, and a trailing slash is ignored.
Ref<Transform> Transform::Find(std::string_view path) const {
    const SceneObject* o = owner();
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& c : o->children_)
            if (c->name() == name) {
                next = c.get();
                break;
            }
        if (!next) return {};
        o = next;
    }
    return Ref<Transform>(o->transform_);
}

// The climb starts at the object itself, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    if (!ancestor) return false;
    for (const SceneObject* o = owner(); o; o = o->parent_)
        if (o == ancestor->owner()) return true;
    return false;
}

// ---- local values

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation;
    // The hint holds the angles of an earlier rotation; kept, it would make localEulerAngles
    // report a stale value.
    eulerHint_.reset();
    MarkChanged();
}

// Takes the highest stamp from here to the root, so a newer stamp on an ancestor shows without its
// descendants being touched.
std::uint64_t Transform::worldChangeCount() const {
    std::uint64_t count = changeStamp_;
    for (const Transform* t = ParentTransform(); t; t = t->ParentTransform()) count = std::max(count, t->changeStamp_);
    return count;
}

Vector3 Transform::localEulerAngles() const { return eulerHint_ ? *eulerHint_ : localRotation_.eulerAngles(); }

// Writes the rotation directly, since SetLocalRotation would clear the hint. A quaternion doesn't
// record which angles made it; the hint lets (-90, 0, 450) read back as (270, 0, 90).
void Transform::SetLocalEulerAngles(const Vector3& angles) {
    localRotation_ = Quaternion::Euler(angles);
    eulerHint_ = Vector3(Wrap360(angles.x), Wrap360(angles.y), Wrap360(angles.z));
    MarkChanged();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

// ---- world values

const Transform* Transform::ParentTransform() const {
    SceneObject* p = owner()->parent_;
    return p ? p->transform_ : nullptr;
}

// The local position is in the parent's space, so the parent's matrix applies, not this one's. At
// (1, 0, 0) under an unrotated parent at (5, 0, 0) with scale 2, the result is (7, 0, 0).
Vector3 Transform::position() const {
    const Transform* p = ParentTransform();
    return p ? p->localToWorldMatrix().MultiplyPoint3x4(localPosition()) : localPosition();
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* p = ParentTransform();
    SetLocalPosition(p ? p->worldToLocalMatrix().MultiplyPoint3x4(position) : position);
}

Quaternion Transform::rotation() const {
    const Transform* p = ParentTransform();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* p = ParentTransform();
    // World rotation is parent times local, so the parent's inverse has to be multiplied on the
    // left to leave the local part.
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// A rotated child under an unevenly scaled parent is skewed; that part falls outside the diagonal
// and is lost, so the result is approximate there.
Vector3 Transform::lossyScale() const {
    // The diagonal of Rotate(inverse world rotation) * localToWorldMatrix, each element summed as the
    // full product sums it.
    const Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Inverse(rotation()));
    const Matrix4x4 m = localToWorldMatrix();
    return {0.0f + r.m00 * m.m00 + r.m01 * m.m10 + r.m02 * m.m20 + r.m03 * m.m30,
            0.0f + r.m10 * m.m01 + r.m11 * m.m11 + r.m12 * m.m21 + r.m13 * m.m31,
            0.0f + r.m20 * m.m02 + r.m21 * m.m12 + r.m22 * m.m22 + r.m23 * m.m32};
}

// Recomputed up to the root on each call, so the cost grows with depth; keep the result when
// converting many points.
Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
    const Transform* p = ParentTransform();
    return p ? p->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

// Applies rotation alone, where TransformVector also applies scale and TransformPoint adds the
// position too.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

// In Self space the step follows this transform's axes but stays in world units, because
// TransformDirection ignores scale.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

// The side of the multiplication picks the axes: q on the right turns about the transform's own
// axes, q on the left about the world's.
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

// Turns the offset from the point, then the orientation by the same q, so the object keeps the
// same side towards the point. Half a turn about Y around the origin takes (1, 0, 0) to (-1, 0,
// 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 forward = worldPosition - position();
    // The limit is on the squared length, so a target closer than about 1e-5 gives no usable
    // direction and the rotation stays as it was.
    if (forward.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Ref<Transform>& target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

} // namespace Engine
