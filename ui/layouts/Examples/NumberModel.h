/*
 * Plain value type with the one integer a number element shows.
 */
#pragma once
#include "engine/scene/Fields.h"

namespace ZEV::Layouts::Examples {

struct NumberModel {
    int value = 0;

    ENGINE_DECLARE_FIELDS(NumberModel)
};

} // namespace ZEV::Layouts::Examples
