#pragma once
#include "ui/morpher/DefaultMorphDefinition.h"
#include "ui/morpher/MorphTarget.h"

namespace ZEV::ObjectMorpher {

// A morph target with the built-in parameter types.
class DefaultMorphTarget : public MorphTarget<DefaultMorphDefinition> {
public:
    using Base = MorphTarget<DefaultMorphDefinition>;
    ENGINE_DECLARE_FIELDS(DefaultMorphTarget)
};

} // namespace ZEV::ObjectMorpher
