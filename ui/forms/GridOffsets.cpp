#include "ui/forms/GridOffsets.h"

// The stored fields of GridOffsets's types.
ENGINE_DEFINE_FIELDS(::ZEV::Forms::GridOffsets, left, right, bottom, top)
