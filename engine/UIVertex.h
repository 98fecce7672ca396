#pragma once
// One vertex of UI geometry.
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine {

struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;

    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

} // namespace Engine
