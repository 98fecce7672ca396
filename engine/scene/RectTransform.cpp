/*
 * Works out a rectangle's size and position from anchors, pivot and stored offsets against the
 * parent's rectangle, asking up the tree on each read. Setters that can change the size write
 * their fields first and then call ReapDimensionChanges, which compares with lastSize_, notifies,
 * and goes down through the children. Setters that only move the rectangle skip that walk, since
 * no size depends on position. The tracker at the end marks rectangles as driven and takes the
 * marks off again.
 */
#include "engine/scene/RectTransform.h"

#include "engine/base/SnapshotBuffer.h"

#include "engine/scene/SceneRuntime.h"

namespace Engine {

void RectTransform::DeclareFields(FieldList<RectTransform>& f) {
    f.Inherit<Transform>();
    f("anchorMin", &RectTransform::anchorMin_)("anchorMax", &RectTransform::anchorMax_);
    f("anchoredPosition", &RectTransform::anchoredPosition_)("sizeDelta", &RectTransform::sizeDelta_);
    f("pivot", &RectTransform::pivot_);
}

Rect RectTransform::ParentRect() const {
    const Transform* p = ParentTransform();
    const RectTransform* parent = p ? p->AsRectTransform() : nullptr;
    return parent ? parent->rect() : Rect();
}

Rect RectTransform::RectFor(const Vector2& parentSize) const {
    Vector2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The point in the parent's space that anchoredPosition counts from. For a parent spanning -100 to
// 100, anchors 0.25 to 0.75 and pivot 0, it is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min() + parentRect.size() * anchor;
}

Rect RectTransform::rect() const { return RectFor(ParentRect().size()); }

Vector3 RectTransform::localPosition() const {
    Vector2 p = AnchorReference(ParentRect()) + anchoredPosition_;
    return {p.x, p.y, localPosition_.z};
}

// The inverse of localPosition(): x and y are kept relative to the anchor reference, so they
// follow later changes of the parent, while z is read back as stored.
void RectTransform::SetLocalPosition(const Vector3& position) {
    Vector2 reference = AnchorReference(ParentRect());
    anchoredPosition_ = Vector2(position.x, position.y) - reference;
    localPosition_ = position;
    MarkChanged();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    anchorMin_ = value;
    ReapDimensionChanges();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    anchorMax_ = value;
    ReapDimensionChanges();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    sizeDelta_ = value;
    ReapDimensionChanges();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    anchoredPosition_ = {value.x, value.y};
    localPosition_.z = value.z;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2::one() - pivot_); }

void RectTransform::SetOffsetMin(const Vector2& value) {
    // The upper-right edge stays.
    Vector2 offset = value - offsetMin();
    // Width 100, pivot 0.5, position 0: moving the lower edge from -50 to -30 gives offset 20,
    // size 80 and position 10, so the upper edge stays at 10 + 40 = 50.
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2::one() - pivot_);
    ReapDimensionChanges();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    // The lower-left edge stays.
    Vector2 offset = value - offsetMax();
    // The mirror case: moving the upper edge from 50 to 70 gives size 120 and position 10, so the
    // lower edge stays at 10 - 60 = -50.
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    ReapDimensionChanges();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = ParentRect().size();
    // The size formula solved for sizeDelta: under a parent 200 wide with anchors 0 and 1, a size
    // of 150 needs -50.
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    ReapDimensionChanges();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool far = edge == Edge::Top || edge == Edge::Right;
    float anchor = far ? 1.0f : 0.0f;
    // With both anchors on the same edge the parent's size drops out, so sizeDelta is the size
    // itself.
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // A positive inset points into the parent from either edge. Top, inset 10, size 40, pivot 0.5
    // gives -10 - 20 = -30, which puts the upper edge at -10.
    anchoredPosition_[axis] = far ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    ReapDimensionChanges();
}

void RectTransform::ReapDimensionChanges() { Reap(this, ParentRect().size()); }

void RectTransform::Reap(RectTransform* rect, const Vector2& parentSize) {
    Vector2 size = rect->RectFor(parentSize).size();
    bool changed = size.x != rect->lastSize_.x || size.y != rect->lastSize_.y;
    // Stored before the notification, so a hook that sets a size and comes back in here is
    // compared with the new size and does not report the same change twice.
    rect->lastSize_ = size;
    SceneObject* object = rect->owner();
    if (changed) detail::SceneRuntime::Get().NotifyDimensionsChanged(object);
    // The hook may have destroyed this rectangle.
    if (rect->IsDestroyed()) return;
    // A hook may change the tree; walk a snapshot (in a kept buffer) and skip what went.
    static detail::SnapshotPool<std::shared_ptr<SceneObject>> pool;
    detail::PooledSnapshot<std::shared_ptr<SceneObject>> snapshot(pool, object->children_);
    const auto& children = snapshot.items;
    // Read again, because a hook may have resized this rectangle and the children must be measured
    // against its current size.
    size = rect->rect().size();
    // Children are visited even when this size is unchanged, as they may have changes of their own
    // to report. The walk stops at a child without a rectangle: whatever lies below it sees an
    // empty parent.
    for (const auto& child : children)
        if (!child->IsDestroyed())
            if (RectTransform* r = child->transform_->AsRectTransform()) Reap(r, size);
}

void DrivenRectTracker::Add(Object* driver, const Ref<RectTransform>& rect, DrivenProperties properties) {
    if (!rect) return;
    // A controller laid out again without a Clear between (only its rect changed) adds what it already
    // drives: keep the list from growing. The driver's handle is made only when it is kept.
    if (rect->drivenBy_.identity() == driver && (rect->driven_ & properties) == properties) return;
    // Properties add up over calls, but only the latest driver is kept.
    rect->driven_ = rect->driven_ | properties;
    rect->drivenBy_ = Ref<Object>(driver);
    rects_.push_back(rect);
}

void DrivenRectTracker::Clear() {
    // A rectangle added twice with different properties is listed twice; resetting it again
    // changes nothing.
    for (const auto& r : rects_) {
        if (!r) continue;
        r->driven_ = DrivenProperties::None;
        r->drivenBy_ = nullptr;
    }
    rects_.clear();
}

} // namespace Engine
