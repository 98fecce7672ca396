/*
 * Switches layout components on a rectangle and replaces a standard scroll view with an
 * AdvancedScrollRect on the same object. FixScroll first asks NeedFixScroll whether the layout's
 * grandparent qualifies, then hands that scroll view to the replacement. The settings travel in a
 * ScrollData, filled before the old component is destroyed and written out once the new one has
 * been added.
 */
#include "ui/layouts/LayoutHelper.h"

#include "engine/app/Application.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace ZEV::Layouts {

namespace {

// Group and fitter are looked up separately, so a rectangle with just one of them still has that
// one switched.
void SwitchLayout(const Engine::Ref<Engine::RectTransform>& rectTransform, bool enabled) {
    if (auto group = rectTransform->GetComponent<Engine::LayoutGroup>()) group->SetEnabled(enabled);
    if (auto fitter = rectTransform->GetComponent<Engine::ContentSizeFitter>()) fitter->SetEnabled(enabled);
}

// Gives an empty reference when the layout is at the root or directly below it, which
// NeedFixScroll treats as nothing to fix.
Engine::Ref<Engine::Transform> GrandParent(const Engine::Ref<DynamicLayout>& layout) {
    auto parent = layout->transform()->parent();
    return parent ? parent->parent() : Engine::Ref<Engine::Transform>();
}

} // namespace

void LayoutHelper::ScrollData::CopyFrom(const Engine::ScrollRect& scroll) {
    content = scroll.content();
    elasticity = scroll.elasticity();
    horizontal = scroll.horizontal();
    inertia = scroll.inertia();
    velocity = scroll.velocity();
    vertical = scroll.vertical();
    viewport = scroll.viewport();
    decelerationRate = scroll.decelerationRate();
    horizontalScrollbar = scroll.horizontalScrollbar();
    movementType = scroll.movementType();
    normalizedPosition = scroll.normalizedPosition();
    scrollSensitivity = scroll.scrollSensitivity();
    verticalScrollbar = scroll.verticalScrollbar();
    horizontalScrollbarSpacing = scroll.horizontalScrollbarSpacing();
    horizontalScrollbarVisibility = scroll.horizontalScrollbarVisibility();
    verticalScrollbarSpacing = scroll.verticalScrollbarSpacing();
    verticalScrollbarVisibility = scroll.verticalScrollbarVisibility();
    enabled = scroll.enabled();
}

void LayoutHelper::ScrollData::CopyTo(AdvancedScrollRect& destination) const {
    using Movement = AdvancedScrollRect::MovementType;
    using Visibility = AdvancedScrollRect::ScrollbarVisibility;
    destination.SetContent(content);
    destination.SetElasticity(elasticity);
    destination.SetHorizontal(horizontal);
    destination.SetInertia(inertia);
    destination.SetVelocity(velocity);
    destination.SetVertical(vertical);
    destination.SetViewport(viewport);
    destination.SetDecelerationRate(decelerationRate);
    destination.SetHorizontalScrollbar(horizontalScrollbar);
    // The cast goes by number, so both MovementType enumerations must give each value the same
    // meaning. The same holds for the two scrollbar visibilities below.
    destination.SetMovementType(static_cast<Movement>(movementType));
    // Comes after content and viewport, since a normalized position only has meaning relative to
    // them.
    destination.SetNormalizedPosition(normalizedPosition);
    destination.SetScrollSensitivity(scrollSensitivity);
    destination.SetVerticalScrollbar(verticalScrollbar);
    destination.SetHorizontalScrollbarSpacing(horizontalScrollbarSpacing);
    destination.SetVerticalScrollbarSpacing(verticalScrollbarSpacing);
    destination.SetHorizontalScrollbarVisibility(static_cast<Visibility>(horizontalScrollbarVisibility));
    destination.SetVerticalScrollbarVisibility(static_cast<Visibility>(verticalScrollbarVisibility));
    destination.SetEnabled(enabled);
}

void LayoutHelper::DisableLayout(const Engine::Ref<Engine::RectTransform>& rectTransform) {
    SwitchLayout(rectTransform, false);
}

void LayoutHelper::EnableLayout(const Engine::Ref<Engine::RectTransform>& rectTransform) {
    SwitchLayout(rectTransform, true);
}

bool LayoutHelper::NeedFixScroll(const Engine::Ref<DynamicLayout>& layout) {
    if (!layout) return false;
    auto grandParent = GrandParent(layout);
    // The second test makes a repeated call do nothing. While playing, the old scroll view can
    // still be found until the end of the frame, but the new component is already beside it.
    return grandParent && grandParent->GetComponent<Engine::ScrollRect>() &&
           !grandParent->GetComponent<AdvancedScrollRect>();
}

void LayoutHelper::FixScroll(const Engine::Ref<DynamicLayout>& layout) {
    if (NeedFixScroll(layout))
        ChangeScrollRectToAdvancedScrollRect(GrandParent(layout)->GetComponent<Engine::ScrollRect>());
}

void LayoutHelper::ChangeScrollRectToAdvancedScrollRect(const Engine::Ref<Engine::ScrollRect>& scroll) {
    ScrollData data;
    // Must come before the switch-off below: the copy holds the original enabled flag, which
    // CopyTo then gives to the new view. Copied later, it would always read false while playing.
    data.CopyFrom(*scroll);
    // Fetched while the scroll view still exists, as the object is needed after DestroyImmediate
    // has removed the component.
    auto object = scroll->sceneObject();
    if (Engine::Application::isPlaying()) {
        // Until its deferred destruction it would move the content beside the new view.
        scroll->SetEnabled(false);
        Engine::Object::Destroy(scroll);
    } else {
        Engine::Object::DestroyImmediate(scroll);
    }
    // An AdvancedScrollRect already on the object keeps its own settings; the copied ones are
    // dropped, though the standard view is gone by then or due to go.
    if (object->GetComponent<AdvancedScrollRect>()) return;
    auto advanced = object->AddComponent<AdvancedScrollRect>();
    data.CopyTo(*advanced);
}

} // namespace ZEV::Layouts
