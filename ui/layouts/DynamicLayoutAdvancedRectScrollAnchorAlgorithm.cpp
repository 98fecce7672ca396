#include "ui/layouts/DynamicLayoutAdvancedRectScrollAnchorAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "ui/layouts/DynamicLayout.h"
#include "ui/layouts/DynamicLayoutAnchor.h"
#include "ui/layouts/LayoutHelper.h"

namespace ZEV::Layouts {

using Engine::Vector2;

Engine::Ref<DynamicLayout> DynamicLayoutAdvancedRectScrollAnchorAlgorithm::layout() const {
    return anchor ? anchor->Layout() : Engine::Ref<DynamicLayout>();
}

bool DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Usable() const {
    return scroll && layout();
}

void DynamicLayoutAdvancedRectScrollAnchorAlgorithm::OnAttach() {
    if (!Engine::Application::isPlaying()) return;
    auto target = layout();
    if (!target) return;
    LayoutHelper::FixScroll(target);
    if (!scroll) {
        auto parent = target->transform()->parent();
        auto grandParent = parent ? parent->parent() : Engine::Ref<Engine::Transform>();
        if (grandParent) scroll = grandParent->GetComponent<AdvancedScrollRect>();
    }
    if (!scroll) return;
    auto self = std::static_pointer_cast<DynamicLayoutAdvancedRectScrollAnchorAlgorithm>(shared_from_this());
    scroll->AddLimitModifier(self);
    scroll->AddAnchorConstraint(self);
}

void DynamicLayoutAdvancedRectScrollAnchorAlgorithm::OnDetach() {
    if (!Engine::Application::isPlaying() || !scroll) return;
    auto self = std::static_pointer_cast<DynamicLayoutAdvancedRectScrollAnchorAlgorithm>(shared_from_this());
    scroll->RemoveLimitModifier(self);
    scroll->RemoveAnchorConstraint(self);
}

Vector2 DynamicLayoutAdvancedRectScrollAnchorAlgorithm::GetNormalizedPosition(int elementPosition) {
    auto target = layout();
    auto viewport = scroll->viewRect();
    Vector2 anchorPoint = GetWorldPointInRectTransform(anchor->rectTransform(), {0.5f, 0.5f});
    Engine::Rect view = viewport->rect();
    Vector2 a = GetPointInRect(view, GetPivotInRectTransform(viewport, anchorPoint));
    Engine::Rect contentRect = target->rectTransform()->rect();
    float cw = contentRect.width(), ch = contentRect.height();
    float vw = view.width(), vh = view.height();
    Engine::Rect r = target->GetRectForElement(elementPosition);
    Engine::Rect bottomUp(r.x(), ch - r.y() - r.height(), r.width(), r.height());
    Vector2 e = GetPointInRect(bottomUp, anchor->Pivot());
    float x = std::fabs(cw - vw) > 0.01f ? (e.x - (a.x - view.xMin())) / (cw - vw) : 0;
    float y = std::fabs(ch - vh) > 0.01f ? (e.y - (a.y - view.yMin())) / (ch - vh) : 0;
    return {x, y};
}

Vector2 DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Target(int elementPosition) {
    Vector2 target = GetNormalizedPosition(elementPosition);
    if (!scroll->horizontal()) target.x = scroll->horizontalNormalizedPosition();
    if (!scroll->vertical()) target.y = scroll->verticalNormalizedPosition();
    return target;
}

void DynamicLayoutAdvancedRectScrollAnchorAlgorithm::MoveToElementImmediately(int elementPosition) {
    if (!Usable()) return;
    scroll->SetNormalizedPosition(Target(elementPosition));
}

void DynamicLayoutAdvancedRectScrollAnchorAlgorithm::MoveToElement(int elementPosition) {
    if (!Usable()) return;
    scroll->MoveToNormalizedPosition(Target(elementPosition));
}

int DynamicLayoutAdvancedRectScrollAnchorAlgorithm::GetNearestElement(bool takeMovingIntoAccount) {
    if (!Usable()) return 0;
    Vector2 reference =
        takeMovingIntoAccount && scroll->IsDuringAnchor()
            ? scroll->AnchorTarget()
            : Vector2(scroll->horizontalNormalizedPosition(), scroll->verticalNormalizedPosition());
    int nearest = 0;
    float best = std::numeric_limits<float>::infinity();
    int count = layout()->ElementsCount();
    for (int p = 0; p < count; ++p) {
        float distance = Vector2::Distance(GetNormalizedPosition(p), reference);
        if (distance < best) {
            best = distance;
            nearest = p;
        }
    }
    return nearest;
}

void DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Apply(AdvancedScrollRect& target) {
    if (!Usable() || !anchor->ExpandLayout()) return;
    Vector2 min = target.minNormalizedPosition(), max = target.maxNormalizedPosition();
    int count = layout()->ElementsCount();
    // With no elements the element values count as the single value 0.
    Vector2 least, greatest;
    for (int p = 0; p < count; ++p) {
        Vector2 position = GetNormalizedPosition(p);
        least = p == 0 ? position : Vector2::Min(least, position);
        greatest = p == 0 ? position : Vector2::Max(greatest, position);
    }
    if (target.vertical()) {
        min.y = std::min(min.y, least.y);
        max.y = std::max(max.y, greatest.y);
    }
    if (target.horizontal()) {
        min.x = std::min(min.x, least.x);
        max.x = std::max(max.x, greatest.x);
    }
    target.SetMinNormalizedPosition(min);
    target.SetMaxNormalizedPosition(max);
}

Vector2 DynamicLayoutAdvancedRectScrollAnchorAlgorithm::Apply(Vector2 position) {
    if (!Usable() || !anchor->ConstrainAnchoring()) return position;
    int count = layout()->ElementsCount();
    if (count == 0) return position;
    // Only the axes the view scrolls count.
    auto distance = [&](Vector2 p) {
        Vector2 d = p - position;
        if (!scroll->horizontal()) d.x = 0;
        if (!scroll->vertical()) d.y = 0;
        return d.magnitude();
    };
    Vector2 best = GetNormalizedPosition(0);
    float bestDistance = distance(best);
    for (int p = 1; p < count; ++p) {
        Vector2 candidate = GetNormalizedPosition(p);
        float d = distance(candidate);
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

} // namespace ZEV::Layouts
