/*
 * Stretches its rectangle over the parent's and marks those properties as driven while it does.
 * Enabling and a change of parent both refresh the parent flag before Fit reads it; disabling
 * releases the properties.
 */
#include "ui/layouts/ParentFitter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace ZEV::Layouts {

Engine::Ref<Engine::RectTransform> ParentFitter::rect() {
    if (!m_Rect) m_Rect = rectTransform();
    return m_Rect;
}

// False only for a root canvas outside world space; an object without a canvas or with a nested
// one passes.
bool ParentFitter::IsValid() const {
    auto canvas = GetComponent<Engine::Canvas>();
    return !(canvas && canvas->isRootCanvas() && canvas->renderMode() != Engine::RenderMode::WorldSpace);
}

void ParentFitter::UpdateParentFlag() {
    auto parent = transform()->parent();
    // A parent that carries a canvas counts as no parent, so Fit leaves the rectangle alone there.
    m_DoesParentExist = parent && !parent->GetComponent<Engine::Canvas>();
}

void ParentFitter::OnEnable() {
    UpdateParentFlag();
    Fit();
}

void ParentFitter::OnTransformParentChanged() {
    UpdateParentFlag();
    Fit();
}

void ParentFitter::OnDisable() {
    m_Tracker.Clear();
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rect());
}

void ParentFitter::Fit() {
    if (!IsActive() || !IsValid()) return;
    // Cleared before the parent test, so losing the parent also releases the properties.
    m_Tracker.Clear();
    if (!m_DoesParentExist) return;
    auto r = rect();
    m_Tracker.Add(this, r,
                  Engine::DrivenProperties::Anchors | Engine::DrivenProperties::AnchoredPosition |
                      Engine::DrivenProperties::SizeDelta);
    r->SetLocalPosition(Engine::Vector3::zero());
    // Anchors at the parent's corners with a zero size delta make the rectangle exactly the
    // parent's size.
    r->SetAnchorMin(Engine::Vector2::zero());
    r->SetAnchorMax(Engine::Vector2::one());
    r->SetAnchoredPosition(Engine::Vector2::zero());
    r->SetSizeDelta(Engine::Vector2::zero());
}

} // namespace ZEV::Layouts

// The stored fields of ParentFitter's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::ParentFitter, Engine::UIBehaviour)
