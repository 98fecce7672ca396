/*
 * Converts between fractions of a rectangle and points, in both directions, for corner arrays and
 * plain rectangles. The two transform methods first refill the shared corners member, so its
 * content lasts only until the next such call. The horizontal and vertical axes are handled
 * separately, which fits rectangles that are not rotated.
 */
#include "ui/layouts/DynamicLayoutAnchorAlgorithm.h"

#include <cmath>

namespace ZEV::Layouts {

using Engine::Vector2;

Vector2 DynamicLayoutAnchorAlgorithm::GetPointInCorners(const std::array<Engine::Vector3, 4>& corners,
                                                        Vector2 pivot) {
    // Width runs from corner 0 to corner 3 and height from corner 0 to corner 1: with x from 10 to
    // 110, a pivot x of 0.5 gives 60 and 1.5 gives 160.
    return {corners[0].x + (corners[3].x - corners[0].x) * pivot.x,
            corners[0].y + (corners[1].y - corners[0].y) * pivot.y};
}

Vector2 DynamicLayoutAnchorAlgorithm::GetPivotInCorners(const std::array<Engine::Vector3, 4>& corners,
                                                        Vector2 point) {
    return {InverseLerpUnclamped(corners[0].x, corners[3].x, point.x),
            InverseLerpUnclamped(corners[0].y, corners[1].y, point.y)};
}

Vector2 DynamicLayoutAnchorAlgorithm::GetPointInRect(const Engine::Rect& rect, Vector2 pivot) {
    return {rect.xMin() + rect.width() * pivot.x, rect.yMin() + rect.height() * pivot.y};
}

Vector2 DynamicLayoutAnchorAlgorithm::GetPivotInRect(const Engine::Rect& rect, Vector2 point) {
    return {InverseLerpUnclamped(rect.xMin(), rect.xMax(), point.x),
            InverseLerpUnclamped(rect.yMin(), rect.yMax(), point.y)};
}

Vector2 DynamicLayoutAnchorAlgorithm::GetWorldPointInRectTransform(
    const Engine::Ref<Engine::RectTransform>& rectTransform, Vector2 pivot) {
    rectTransform->GetWorldCorners(corners);
    return GetPointInCorners(corners, pivot);
}

Vector2
DynamicLayoutAnchorAlgorithm::GetPivotInRectTransform(const Engine::Ref<Engine::RectTransform>& rectTransform,
                                                      Vector2 worldPoint) {
    rectTransform->GetWorldCorners(corners);
    return GetPivotInCorners(corners, worldPoint);
}

float DynamicLayoutAnchorAlgorithm::InverseLerpUnclamped(float a, float b, float value) {
    // Also works with b below a, as both differences change sign: from 110 to 10, the value 85
    // gives -25 / -100 = 0.25. The guard avoids dividing by nearly zero for a collapsed side.
    return std::fabs(a - b) > 0.0001f ? (value - a) / (b - a) : 0;
}

} // namespace ZEV::Layouts
