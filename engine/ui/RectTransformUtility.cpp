/*
 * Converts between screen points, world points and a rectangle's own space. The tests build on
 * each other: a ray is made from the screen point, met with the rectangle's plane, taken into
 * local space and compared with the rectangle.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine {

Ray RectTransformUtility::ScreenPointToRay(const Ref<Camera>& camera, const Vector2& screenPoint) {
    if (camera) return camera->ScreenPointToRay(screenPoint);
    // Starts 100 units in front of z = 0, so a canvas plane there is met at distance 100.
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100), Vector3::forward());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect,
                                                              const Vector2& screenPoint, const Ref<Camera>& camera,
                                                              Vector3& worldPoint) {
    // Set before any check, so a failed call leaves zero and not an old value.
    worldPoint = Vector3::zero();
    if (!rect) return false;
    Ray ray = ScreenPointToRay(camera, screenPoint);
    Vector3 normal = rect->rotation() * Vector3::back();
    float along = Vector3::Dot(ray.direction(), normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::fabs(along) < 1e-6f) return false;
    // The normal's sign cancels out, so a rectangle is also hit from its back.
    float distance = Vector3::Dot(rect->position() - ray.origin(), normal) / along;
    if (distance < 0) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect,
                                                              const Vector2& screenPoint, const Ref<Camera>& camera,
                                                              Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // The point lies on the rectangle's plane, so its local z is about zero and can be dropped.
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                                        const Ref<Camera>& camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Ref<Camera>& camera, const Vector3& worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

} // namespace Engine
