/*
 * Collects the children that take part, keeps the measured totals, and turns a position and size
 * chosen by a subclass into anchors, sizeDelta and anchoredPosition. A layout run begins in
 * CalculateLayoutInputHorizontal, which refills the child list, records the child states and
 * releases what was driven before; the set passes then claim those properties again. Settings,
 * size and enabled state ask LayoutRebuilder for a rebuild at once. Child changes are only noted
 * in a shared list, and DetectChildrenChanges later marks the groups whose children really differ
 * from the recorded states.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/base/SnapshotBuffer.h"
#include "engine/ui/UiRuntime.h"

namespace Engine {

namespace {
// Groups told of a child change since the last layout phase; a group is listed once (its flag says
// so), and one disabled or destroyed meanwhile is skipped.
std::vector<Ref<LayoutGroup>>& NotedGroups() {
    static std::vector<Ref<LayoutGroup>> groups;
    return groups;
}
} // namespace

void LayoutGroup::OnEnable() {
    // Enabling relays the group anyway, so recording first keeps an earlier noted change from
    // asking for it again.
    RecordChildStates();
    SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() {
    // Adding ten children in one frame leaves a single entry in the list.
    if (childrenNoted_) return;
    childrenNoted_ = true;
    NotedGroups().push_back(Ref<LayoutGroup>(this));
}

void LayoutGroup::OnDisable() {
    tracker_.Clear();
    // SetDirty returns early for a group that is not active, so the rebuild is requested directly.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group is sized by its parent's layout, so the relay is left to that parent.
    if (isRootLayoutGroup()) SetDirty();
}

bool LayoutGroup::isRootLayoutGroup() const {
    Ref<Transform> parent = transform()->parent();
    return !parent || !detail::HasComponent<ILayoutGroup>(parent->owner());
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::RecordChildStates() {
    const Transform& t = *transform();
    const int count = t.childCount();
    laidOutChildren_.clear();
    for (int i = 0; i < count; ++i) {
        const Transform* child = t.ChildForWalk(i);
        // The address is only compared, never followed, because the child may be gone by then.
        // activeSelf leaves out the state of the parents, so switching an ancestor does not count
        // as a child change.
        laidOutChildren_.push_back({static_cast<const Object*>(child), child->owner()->activeSelf()});
    }
}

// Compares position by position, so a reorder from A, B to B, A counts even though the number is
// the same. A child switched off and on again between two checks ends up equal and costs no relay.
bool LayoutGroup::ChildrenChangedSinceLayout() const {
    const Transform& t = *transform();
    const int count = t.childCount();
    if (static_cast<std::size_t>(count) != laidOutChildren_.size()) return true;
    for (int i = 0; i < count; ++i) {
        const Transform* child = t.ChildForWalk(i);
        const ChildState& seen = laidOutChildren_[static_cast<std::size_t>(i)];
        if (static_cast<const Object*>(child) != seen.identity || child->owner()->activeSelf() != seen.active) return true;
    }
    return false;
}

void LayoutGroup::DetectChildrenChanges() {
    // Swapped out: relaying may note more groups, which wait for the next frame.
    static std::vector<Ref<LayoutGroup>> spare;
    detail::SnapshotBuffer<Ref<LayoutGroup>> groups(spare);
    groups.items.swap(NotedGroups());
    for (const auto& group : groups.items) {
        if (!group) continue;
        // Cleared before the checks, so a group skipped here can be noted again. An inactive one
        // loses nothing, as OnEnable relays it.
        group->childrenNoted_ = false;
        if (!group->IsActive() || !group->ChildrenChangedSinceLayout()) continue;
        // Without this, another note before the rebuild would find the same difference again.
        group->RecordChildStates();
        group->SetDirty();
    }
}

void LayoutGroup::ResetForTests() { NotedGroups().clear(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    RecordChildStates();
    const Transform& t = *transform();
    for (int i = 0; i < t.childCount(); ++i) {
        // A handle is made only for the children kept.
        RectTransform* rect = detail::ActiveChildRectAt(t, i);
        if (!rect) continue;
        bool ignored = false;
        // One active ignorer that says so is enough, whatever the others on the object answer.
        detail::ForEachActiveComponent<ILayoutIgnorer>(rect->owner(), [&](ILayoutIgnorer& ignorer) {
            if (ignorer.ignoreLayout()) ignored = true;
        });
        if (!ignored) rectChildren_.push_back(Ref<RectTransform>(rect));
    }
    // Releases children that no longer take part; the set passes claim the remaining ones again,
    // so this must come before them.
    tracker_.Clear();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(childAlignment_) : VerticalAlignment(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    return GetStartOffset(axis, requiredSpaceWithoutPadding, rectTransform()->rect().size()[axis]);
}

// With 400 available, padding 10 left and 30 right, and a block of 200, the surplus is 160 and a
// centred block starts at 10 + 80 = 90. A block that is too large makes the surplus negative, so a
// centred one sticks out on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float surplus = available - required;
    float leading = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    return leading + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(const Ref<RectTransform>& rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(const Ref<RectTransform>& rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

namespace {
// Anchors are claimed as a whole because AnchorTopLeft writes both axes; position and size are
// claimed for the given axis only.
DrivenProperties AxisProperties(int axis, bool size) {
    DrivenProperties p = DrivenProperties::Anchors |
                         (axis == 0 ? DrivenProperties::AnchoredPositionX : DrivenProperties::AnchoredPositionY);
    if (size) p = p | (axis == 0 ? DrivenProperties::SizeDeltaX : DrivenProperties::SizeDeltaY);
    return p;
}

void AnchorTopLeft(RectTransform& rect) {
    // Only when they differ: each anchor write reports a size change of its own.
    if (rect.anchorMin() != Vector2::up()) rect.SetAnchorMin(Vector2::up());
    if (rect.anchorMax() != Vector2::up()) rect.SetAnchorMax(Vector2::up());
}

// For pos 10, size 100, pivot 0.5 and scale 2, x becomes 10 + 100 = 110 and y becomes -110. The
// pivot counts from the bottom while pos runs down from the top, hence 1 - pivot on y. The other
// coordinate is read and written back unchanged.
void Place(RectTransform& rect, int axis, float pos, float size, float scaleFactor) {
    Vector2 anchored = rect.anchoredPosition();
    anchored[axis] = axis == 0 ? pos + size * rect.pivot()[axis] * scaleFactor
                               : -pos - size * (1 - rect.pivot()[axis]) * scaleFactor;
    rect.SetAnchoredPosition(anchored);
}
} // namespace

// Leaves the size undriven. The anchors are joined first, since only then does sizeDelta stand for
// the full size that Place needs.
void LayoutGroup::SetChildAlongAxisWithScale(const Ref<RectTransform>& rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    tracker_.Add(this, rect, AxisProperties(axis, false));
    AnchorTopLeft(*rect);
    Place(*rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(const Ref<RectTransform>& rect, int axis, float pos, float size,
                                             float scaleFactor) {
    if (!rect) return;
    tracker_.Add(this, rect, AxisProperties(axis, true));
    AnchorTopLeft(*rect);
    Vector2 sizeDelta = rect->sizeDelta();
    // Skipping an equal size avoids a needless write on each relayout.
    if (sizeDelta[axis] != size) {
        sizeDelta[axis] = size;
        rect->SetSizeDelta(sizeDelta);
    }
    Place(*rect, axis, pos, size, scaleFactor);
}

} // namespace Engine

// The stored fields of LayoutGroup's types.
ENGINE_DEFINE_FIELDS(::Engine::RectOffset, left, right, top, bottom)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::LayoutGroup, UIBehaviour, padding_, childAlignment_)
