#include "ui/layouts/Examples/NumberModel.h"

// The stored fields of NumberModel's types.
ENGINE_DEFINE_FIELDS(::ZEV::Layouts::Examples::NumberModel, value)
