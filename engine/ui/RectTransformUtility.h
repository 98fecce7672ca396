#pragma once
// Screen points and rectangles. A screen point is in pixels from the screen's bottom-left corner; seen
// without a camera (an overlay canvas) it is the world point (x, y) on the canvas plane, seen through a
// camera it is the camera's ray through it.
#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class RectTransformUtility {
public:
    // Where the screen point's ray meets the rectangle's plane, in world space; false when the ray
    // runs along the plane or meets it behind its origin.
    static bool ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                                   const Ref<Camera>& camera, Vector3& worldPoint);
    // The same in the rectangle's own space.
    static bool ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                                   const Ref<Camera>& camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                             const Ref<Camera>& camera);
    static Vector2 WorldToScreenPoint(const Ref<Camera>& camera, const Vector3& worldPoint);
    static Ray ScreenPointToRay(const Ref<Camera>& camera, const Vector2& screenPoint);
};

} // namespace Engine
