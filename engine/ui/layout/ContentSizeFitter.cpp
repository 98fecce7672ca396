/*
 * Sizes its own rectangle to the minimum or preferred size of its layout, separately per axis.
 * Changed settings only request a rebuild; the resizing happens in the SetLayout calls.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (horizontalFit_ == value) return;
    horizontalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (verticalFit_ == value) return;
    verticalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    tracker_.Clear();
    // Marks directly, since the IsActive check in SetDirty could swallow the request while the
    // fitter is being disabled.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::SetLayoutHorizontal() {
    // Clears the entries of both axes, so the horizontal pass must come before the vertical one,
    // which only adds its own.
    tracker_.Clear();
    FitAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() { FitAlongAxis(1); }

void ContentSizeFitter::FitAlongAxis(int axis) {
    FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    if (fit == FitMode::Unconstrained) return;
    Ref<RectTransform> rect = rectTransform();
    tracker_.Add(this, rect, axis == 0 ? DrivenProperties::SizeDeltaX : DrivenProperties::SizeDeltaY);
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // A width of 120 with a preferred 150 becomes 150; an equal size is not written again.
    if (rect->rect().size()[axis] != size) rect->SetSizeWithCurrentAnchors(a, size);
}

} // namespace Engine

// The stored fields of ContentSizeFitter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::ContentSizeFitter, UIBehaviour, horizontalFit_, verticalFit_)
