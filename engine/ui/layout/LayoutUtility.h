#pragma once
// The layout sizes of a rectangle, read from the layout elements on its object that take part: the
// value of the highest layoutPriority wins, negative values are ignored, and among equal priorities
// the largest value counts. The preferred size is never below the min size. An absent rectangle or
// one without values gives 0.
#include <functional>

#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class LayoutUtility {
public:
    using Axis = RectTransform::Axis;

    // The min, preferred and flexible size along the axis, each element asked once for each.
    struct Sizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    static Sizes GetLayoutSizes(const Ref<RectTransform>& rect, int axis);

    static float GetMinSize(const Ref<RectTransform>& rect, int axis);
    static float GetPreferredSize(const Ref<RectTransform>& rect, int axis);
    static float GetFlexibleSize(const Ref<RectTransform>& rect, int axis);
    static float GetMinWidth(const Ref<RectTransform>& rect);
    static float GetPreferredWidth(const Ref<RectTransform>& rect);
    static float GetFlexibleWidth(const Ref<RectTransform>& rect);
    static float GetMinHeight(const Ref<RectTransform>& rect);
    static float GetPreferredHeight(const Ref<RectTransform>& rect);
    static float GetFlexibleHeight(const Ref<RectTransform>& rect);

    // The winning value of one property, or defaultValue; source (when given) receives the element it
    // came from.
    static float GetLayoutProperty(const Ref<RectTransform>& rect,
                                   const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                                   Ref<ILayoutElement>* source = nullptr);
};

} // namespace Engine
