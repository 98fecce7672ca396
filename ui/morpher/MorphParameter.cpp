#include "ui/morpher/MorphParameter.h"

// The stored fields of MorphParameter's types.
ENGINE_DEFINE_FIELDS(::ZEV::ObjectMorpher::MorphParameter, gameObject, id, type, hide)
