#pragma once
#include "engine/scene/Fields.h"

namespace ZEV::Layouts {

// Space inside a layout's edges.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    ENGINE_FIELDS(Padding, left, right, top, bottom)
};

} // namespace ZEV::Layouts
