#include "ui/layouts/Padding.h"

// The stored fields of Padding's types.
ENGINE_DEFINE_FIELDS(::ZEV::Layouts::Padding, left, right, top, bottom)
