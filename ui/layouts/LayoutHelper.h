#pragma once
// Switches a rectangle's layout group and content size fitter off and on, and puts an
// AdvancedScrollRect with the same settings in place of a standard scroll view.
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "ui/layouts/AdvancedScrollRect.h"
#include "ui/layouts/DynamicLayout.h"

namespace ZEV::Layouts {

class LayoutHelper {
public:
    // The settings of a standard scroll view, in the order they are copied.
    struct ScrollData {
        Engine::Ref<Engine::RectTransform> content;
        float elasticity = 0;
        bool horizontal = false;
        bool inertia = false;
        Engine::Vector2 velocity;
        bool vertical = false;
        Engine::Ref<Engine::RectTransform> viewport;
        float decelerationRate = 0;
        Engine::Ref<Engine::Scrollbar> horizontalScrollbar;
        Engine::ScrollRect::MovementType movementType = Engine::ScrollRect::MovementType::Unrestricted;
        Engine::Vector2 normalizedPosition;
        float scrollSensitivity = 0;
        Engine::Ref<Engine::Scrollbar> verticalScrollbar;
        float horizontalScrollbarSpacing = 0;
        Engine::ScrollRect::ScrollbarVisibility horizontalScrollbarVisibility =
            Engine::ScrollRect::ScrollbarVisibility::Permanent;
        float verticalScrollbarSpacing = 0;
        Engine::ScrollRect::ScrollbarVisibility verticalScrollbarVisibility =
            Engine::ScrollRect::ScrollbarVisibility::Permanent;
        bool enabled = false;

        void CopyFrom(const Engine::ScrollRect& scroll);
        // The normalized position goes through the destination's constraints and limits.
        void CopyTo(AdvancedScrollRect& destination) const;
    };

    LayoutHelper() = delete;

    // Each does nothing to what the rectangle does not have.
    static void DisableLayout(const Engine::Ref<Engine::RectTransform>& rectTransform);
    static void EnableLayout(const Engine::Ref<Engine::RectTransform>& rectTransform);

    // The layout's grandparent has a standard scroll view and no AdvancedScrollRect.
    static bool NeedFixScroll(const Engine::Ref<DynamicLayout>& layout);
    static void FixScroll(const Engine::Ref<DynamicLayout>& layout);
    // The standard scroll view is destroyed (at the end of the frame while playing, else at once).
    static void ChangeScrollRectToAdvancedScrollRect(const Engine::Ref<Engine::ScrollRect>& scroll);
};

} // namespace ZEV::Layouts
