#pragma once
// A camera as a record with its projection: it looks along its transform's forward axis and covers
// the whole screen (Screen::width x Screen::height pixels). Perspective cameras use the vertical field
// of view; orthographic ones show orthographicSize world units above and below the centre. Screen
// points are in pixels from the bottom-left corner, with z the distance along the view axis. Scale of
// the camera's transform is ignored, as engines do.
#include "engine/scene/Behaviour.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera : public Behaviour {
public:
    Camera() = default;

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value) { orthographicSize_ = value; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float value) { fieldOfView_ = value; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float value) { farClipPlane_ = value; }
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    // Layers drawn, one bit per layer; -1 is every layer.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // Physical sensor in millimetres (36 x 24 by default): the focal length follows the vertical
    // field of view through the sensor height.
    Vector2 sensorSize() const { return sensorSize_; }
    void SetSensorSize(const Vector2& size) { sensorSize_ = size; }
    float focalLength() const;
    // Sets the field of view; ArgumentOutOfRangeException unless above 0.
    void SetFocalLength(float millimetres);

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    // screen.z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector2& screen) const;
    // (0, 0) bottom-left to (1, 1) top-right; z as for screen points.
    Vector3 WorldToViewportPoint(const Vector3& position) const;

    // The first enabled camera tagged "MainCamera" in the loaded scenes, none without one.
    static Ref<Camera> main();

    ENGINE_DECLARE_FIELDS(Camera)

private:
    // Half the view's extent at unit distance (perspective) or in world units (orthographic).
    Vector2 HalfExtent() const;

    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    float depth_ = 0;
    int cullingMask_ = -1;
    Vector2 sensorSize_ = Vector2(36, 24);
};

} // namespace Engine
