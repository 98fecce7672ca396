#pragma once
#include "engine/scene/Fields.h"

namespace ZEV::Layouts {

// Space inside a layout's edges.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    ENGINE_DECLARE_FIELDS(Padding)
};

} // namespace ZEV::Layouts
