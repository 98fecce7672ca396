/*
 * Converts points between world, viewport and screen space, using the transform's pose and half
 * the view's extent. World to screen goes through the viewport; screen to world undoes the same
 * steps, and a screen ray starts from that result at the near plane. The screen size is read on
 * each call, so results follow a resize.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/app/Screen.h"
#include "engine/base/Exceptions.h"

namespace Engine {

int Camera::pixelWidth() const { return Screen::width(); }

int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vector2 Camera::HalfExtent() const {
    // A field of view of 60 gives tan 30 degrees, about 0.577; on a 1920 x 1080 screen the half
    // width is then about 1.026.
    float halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    Vector3 viewport = WorldToViewportPoint(position);
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    Ref<Transform> t = transform();
    Vector3 v = Quaternion::Inverse(t->rotation()) * (position - t->position());
    Vector2 half = HalfExtent();
    // A point in the camera's plane has no perspective projection; it maps to the centre.
    float depth = orthographic_ ? 1.0f : (v.z == 0 ? 1.0f : v.z);
    float x = v.x / (half.x * depth);
    float y = v.y / (half.y * depth);
    // Maps -1..1 to 0..1. A point behind a perspective camera was divided by a negative depth, so
    // its x and y come out mirrored; the sign of z tells it apart.
    return {(x + 1) * 0.5f, (y + 1) * 0.5f, v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Ref<Transform> t = transform();
    Vector2 half = HalfExtent();
    float x = screen.x / static_cast<float>(pixelWidth()) * 2 - 1;
    float y = screen.y / static_cast<float>(pixelHeight()) * 2 - 1;
    // The perspective view widens with distance, so the offset grows with z; at z = 0 each screen
    // point lands on the camera itself.
    float scale = orthographic_ ? 1.0f : screen.z;
    Vector3 local(x * half.x * scale, y * half.y * scale, screen.z);
    return t->position() + t->rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    Ref<Transform> t = transform();
    Vector3 nearPoint = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane_));
    // Orthographic rays are all parallel; perspective ones fan out from the camera's position.
    Vector3 direction = orthographic_ ? t->forward() : nearPoint - t->position();
    return Ray(nearPoint, direction);
}

Ref<Camera> Camera::main() {
    for (const auto& camera : Object::FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    return {};
}

float Camera::focalLength() const {
    return sensorSize_.y * 0.5f / std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
}

void Camera::SetFocalLength(float millimetres) {
    if (!(millimetres > 0)) throw ArgumentOutOfRangeException("Camera.focalLength must be above 0");
    // The inverse of focalLength(): with a sensor height of 24, a focal length of 24 gives 2 *
    // atan(0.5), about 53.1 degrees.
    fieldOfView_ = 2.0f * std::atan(sensorSize_.y * 0.5f / millimetres) * Mathf::Rad2Deg;
}

} // namespace Engine

// The stored fields of Camera's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Camera, Behaviour, orthographic_, orthographicSize_, fieldOfView_,
                             nearClipPlane_, farClipPlane_, depth_, cullingMask_, sensorSize_)
