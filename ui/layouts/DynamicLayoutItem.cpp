/*
 * Compares each reported size with the last accepted one and raises the event when they differ
 * enough.
 */
#include "ui/layouts/DynamicLayoutItem.h"

#include "engine/scene/RectTransform.h"

namespace ZEV::Layouts {

void DynamicLayoutItem::NotifyChanged() {
    changed.Invoke(Engine::Ref<DynamicLayoutItem>(this));
}

void DynamicLayoutItem::OnRectTransformDimensionsChange() {
    auto rect = rectTransform();
    if (!rect) return;
    Engine::Vector2 size = rect->rect().size();
    if (!hasLastSize_) {
        hasLastSize_ = true;
        lastSize_ = size;
        return;
    }
    // The stored size stays as it is on a small change, so small steps add up: from a width of
    // 100, 100.0006 is ignored and 100.0012 is reported.
    if (Engine::Vector2::Distance(lastSize_, size) <= 0.001f) return;
    lastSize_ = size;
    NotifyChanged();
}

} // namespace ZEV::Layouts

// The stored fields of DynamicLayoutItem's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::DynamicLayoutItem, Engine::UIBehaviour)
