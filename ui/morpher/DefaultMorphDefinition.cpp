/*
 * Adds the position parameter to whatever the base registers, when the registry is built on the
 * first lookup.
 */
#include "ui/morpher/DefaultMorphDefinition.h"

#include "ui/morpher/ParameterDefinitions/PositionMorphParameterDefinition.h"

namespace ZEV::ObjectMorpher {

void DefaultMorphDefinition::CreateDefinitions() {
    MorphDefinition::CreateDefinitions();
    RegisterDefinition(std::make_shared<ParameterDefinitions::PositionMorphParameterDefinition>());
}

} // namespace ZEV::ObjectMorpher
