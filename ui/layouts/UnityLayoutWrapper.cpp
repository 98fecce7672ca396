/*
 * Holds one element per adapter position, taken from the cache and given back before the adapter
 * changes. OnAdapterChanged appends to created, so BeforeAdapterChanged must have emptied it. The
 * frame it records decides whether FlushChanges forces a rebuild.
 */
#include "ui/layouts/UnityLayoutWrapper.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/time/Time.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "ui/layouts/LayoutHelper.h"
#include "ui/layouts/LayoutIndex.h"

namespace ZEV::Layouts {

Engine::Rect UnityLayoutWrapper::GetRectForElement(int position) const {
    const auto& element = detail::At(created, position).RectTransform();
    if (!element) throw Engine::ArgumentException("Wrong element position: " + std::to_string(position));
    const Engine::Vector2 anchored = element->anchoredPosition();
    const Engine::Vector2 sizeDelta = element->sizeDelta();
    const Engine::Vector2 pivot = element->pivot();
    // Anchored y grows upwards and layout y downwards, hence the negation. With pivot (0.5, 0.5),
    // anchored (50, -30) and sizeDelta (100, 60), the corner is (0, 0).
    return Engine::Rect(anchored.x - sizeDelta.x * pivot.x, -anchored.y - sizeDelta.y * (1 - pivot.y),
                        element->rect().width(), element->rect().height());
}

void UnityLayoutWrapper::OnAdapterChanged() {
    lastAdapterChangedFrame = Engine::Time::frameCount();
    const int count = adapter->Count();
    for (int position = 0; position < count; ++position)
        created.emplace_back(position, cache->Pop(position));
    // The layout group follows sibling order, so it must match the positions.
    for (std::size_t i = 0; i < created.size(); ++i)
        created[i].RectTransform()->SetSiblingIndex(static_cast<int>(i));
}

void UnityLayoutWrapper::BeforeAdapterChanged() {
    for (const auto& element : created)
        if (element.RectTransform()) cache->Push(element.RectTransform());
    created.clear();
}

void UnityLayoutWrapper::FlushChanges() {
    // A change in frame 10 still rebuilds in frame 11, but not in frame 12.
    if (lastAdapterChangedFrame + 1 >= Engine::Time::frameCount())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
    lastAdapterChangedFrame = -1;
}

void UnityLayoutWrapper::SetManualPositioningMode(bool enabled) {
    if (enabled)
        LayoutHelper::DisableLayout(rectTransform());
    else
        LayoutHelper::EnableLayout(rectTransform());
}

} // namespace ZEV::Layouts

// The stored fields of UnityLayoutWrapper's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::UnityLayoutWrapper, DynamicLayout)
