#pragma once
// One thing a pointer ray hit: its object, the camera it was seen through (none for an overlay
// canvas), where, and the order keys (higher sortingOrder, then higher depth, then nearer, first).
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Camera> eventCamera;
    float distance = 0;
    int depth = 0;
    int sortingOrder = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool isValid() const { return gameObject.alive(); }
};

} // namespace Engine
