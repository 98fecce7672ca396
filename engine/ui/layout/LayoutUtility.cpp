/*
 * Answers size queries by visiting the active layout elements on a rectangle's object and keeping
 * one winner per property. The single-property getters go through GetLayoutProperty, while the
 * preferred ones go through GetLayoutSizes, because a preferred size has to be compared with the
 * min size. Nothing is cached here, so an answer reflects what the elements report at that moment.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/ui/UiRuntime.h"

namespace Engine {

namespace {

// One property's winner as the elements are visited: the highest priority, then the largest value;
// negative values do not count.
struct Winner {
    // Starts as the default, which stands until a candidate is accepted. Since priority starts at
    // INT_MIN, a first candidate of any higher priority replaces the default even when it is
    // smaller.
    float value;
    int priority = INT_MIN;
    const ILayoutElement* source = nullptr;

    explicit Winner(float defaultValue) : value(defaultValue) {}
    void Offer(const ILayoutElement& element, int elementPriority, float candidate) {
        // A refused negative leaves priority untouched, so an element without a preference does
        // not block lower ones. From default 0, offers of -1 at priority 1, 40 at priority 0 and
        // 60 at priority 0 give 60; a later 20 at priority 1 then wins, though smaller.
        if (elementPriority < priority || candidate < 0) return;
        if (elementPriority > priority || candidate > value) {
            value = candidate;
            priority = elementPriority;
            source = &element;
        }
    }
};

// Visits the taking-part layout elements of the rectangle once, asking each for its priority once.
template <class F>
void VisitElements(const Ref<RectTransform>& rect, F&& fn) {
    detail::ForEachActiveComponent<ILayoutElement>(rect->owner(),
                                                  [&](ILayoutElement& e) { fn(e, e.layoutPriority()); });
}

float Min(const ILayoutElement& e, int axis) { return axis == 0 ? e.minWidth() : e.minHeight(); }
float Preferred(const ILayoutElement& e, int axis) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }
float Flexible(const ILayoutElement& e, int axis) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }

} // namespace

float LayoutUtility::GetLayoutProperty(const Ref<RectTransform>& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue, Ref<ILayoutElement>* source) {
    // Cleared first, so the caller reads null when the rectangle is absent or the default stands.
    if (source) *source = nullptr;
    // An absent rectangle gives 0, not defaultValue.
    if (!rect) return 0;
    Winner winner(defaultValue);
    VisitElements(rect, [&](const ILayoutElement& e, int priority) {
        // Tested before the call, so property is not evaluated for an element that is already
        // outranked.
        if (priority >= winner.priority) winner.Offer(e, priority, property(e));
    });
    if (source && winner.source) *source = Ref<ILayoutElement>(const_cast<ILayoutElement*>(winner.source));
    return winner.value;
}

LayoutUtility::Sizes LayoutUtility::GetLayoutSizes(const Ref<RectTransform>& rect, int axis) {
    if (!rect) return {};
    Winner min(0), preferred(0), flexible(0);
    VisitElements(rect, [&](const ILayoutElement& e, int priority) {
        // Asked only when its priority can still win, as a single query would.
        if (priority >= min.priority) min.Offer(e, priority, Min(e, axis));
        if (priority >= preferred.priority) preferred.Offer(e, priority, Preferred(e, axis));
        if (priority >= flexible.priority) flexible.Offer(e, priority, Flexible(e, axis));
    });
    // Each property has its own winner, so the min and preferred values may come from different
    // elements. With min 50 and preferred 30, the preferred size returned is 50.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const Ref<RectTransform>& rect, int axis) {
    // Any axis other than 0 is treated as vertical.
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
    return GetLayoutSizes(rect, 0).preferred;
}

float LayoutUtility::GetFlexibleWidth(const Ref<RectTransform>& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}

float LayoutUtility::GetMinHeight(const Ref<RectTransform>& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredHeight(const Ref<RectTransform>& rect) {
    return GetLayoutSizes(rect, 1).preferred;
}

float LayoutUtility::GetFlexibleHeight(const Ref<RectTransform>& rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

} // namespace Engine
