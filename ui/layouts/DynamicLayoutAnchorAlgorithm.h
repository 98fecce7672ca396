#pragma once
// How an anchor scrolls: moves to an element and answers the nearest one. Geometry helpers for
// subclasses work on corners in the engine's order (bottom-left, top-left, top-right, bottom-right)
// and do not clamp: fractions outside 0..1 give points outside the rectangle.
#include <array>
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"

namespace ZEV::Layouts {

class DynamicLayoutAnchor;

class DynamicLayoutAnchorAlgorithm : public std::enable_shared_from_this<DynamicLayoutAnchorAlgorithm> {
public:
    explicit DynamicLayoutAnchorAlgorithm(Engine::Ref<DynamicLayoutAnchor> anchor)
        : anchor(std::move(anchor)) {}
    virtual ~DynamicLayoutAnchorAlgorithm() = default;

    virtual void MoveToElementImmediately(int elementPosition) = 0;
    virtual void MoveToElement(int elementPosition) = 0;
    virtual int GetNearestElement(bool takeMovingIntoAccount) = 0;
    virtual void OnAttach() {}
    virtual void OnDetach() {}

    static Engine::Vector2 GetPointInCorners(const std::array<Engine::Vector3, 4>& corners,
                                             Engine::Vector2 pivot);
    static Engine::Vector2 GetPivotInCorners(const std::array<Engine::Vector3, 4>& corners,
                                             Engine::Vector2 point);
    static Engine::Vector2 GetPointInRect(const Engine::Rect& rect, Engine::Vector2 pivot);
    static Engine::Vector2 GetPivotInRect(const Engine::Rect& rect, Engine::Vector2 point);

protected:
    Engine::Vector2 GetWorldPointInRectTransform(const Engine::Ref<Engine::RectTransform>& rectTransform,
                                                 Engine::Vector2 pivot);
    Engine::Vector2 GetPivotInRectTransform(const Engine::Ref<Engine::RectTransform>& rectTransform,
                                            Engine::Vector2 worldPoint);

    const Engine::Ref<DynamicLayoutAnchor> anchor;
    std::array<Engine::Vector3, 4> corners{};

private:
    // (value - a) / (b - a), or 0 when a and b are within 0.0001.
    static float InverseLerpUnclamped(float a, float b, float value);
};

} // namespace ZEV::Layouts
