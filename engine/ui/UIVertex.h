#pragma once
// One vertex of UI geometry.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;

    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

} // namespace Engine
