#include "ui/morpher/DefaultMorphTarget.h"

// The stored fields of DefaultMorphTarget's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::ObjectMorpher::DefaultMorphTarget, Base)
