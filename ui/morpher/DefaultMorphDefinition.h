#pragma once
#include "ui/morpher/MorphDefinition.h"

namespace ZEV::ObjectMorpher {

// Knows the built-in type "position".
class DefaultMorphDefinition : public MorphDefinition {
protected:
    void CreateDefinitions() override;
};

} // namespace ZEV::ObjectMorpher
