#pragma once
#include "engine/scene/Fields.h"

namespace ZEV::Layouts::Examples {

struct NumberModel {
    int value = 0;

    ENGINE_FIELDS(NumberModel, value)
};

} // namespace ZEV::Layouts::Examples
