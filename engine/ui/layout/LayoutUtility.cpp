#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/ui/UiRuntime.h"

namespace Engine {

float LayoutUtility::GetLayoutProperty(const Ref<RectTransform>& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue, Ref<ILayoutElement>* source) {
    if (source) *source = nullptr;
    if (!rect) return 0;
    float result = defaultValue;
    int bestPriority = INT_MIN;
    for (const auto& element : detail::ActiveComponents<ILayoutElement>(rect->owner())) {
        int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        float value = property(*element);
        if (value < 0) continue;
        if (priority > bestPriority || value > result) {
            result = value;
            bestPriority = priority;
            if (source) *source = element;
        }
    }
    return result;
}

float LayoutUtility::GetMinSize(const Ref<RectTransform>& rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(const Ref<RectTransform>& rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(const Ref<RectTransform>& rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

float LayoutUtility::GetMinWidth(const Ref<RectTransform>& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
}

float LayoutUtility::GetPreferredWidth(const Ref<RectTransform>& rect) {
    return std::max(GetMinWidth(rect),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
}

float LayoutUtility::GetFlexibleWidth(const Ref<RectTransform>& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}

float LayoutUtility::GetMinHeight(const Ref<RectTransform>& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredHeight(const Ref<RectTransform>& rect) {
    return std::max(GetMinHeight(rect),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleHeight(const Ref<RectTransform>& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

} // namespace Engine
