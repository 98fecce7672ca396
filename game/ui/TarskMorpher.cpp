/*
 * Adds the state switch parameter to the morph definitions the library supplies.
 */
#include "game/ui/TarskMorpher.h"

#include <memory>

#include "game/ui/StateSwitchMorphParameterDefinition.h"

namespace Tarsk::Code::TarskMorpher {

void TarskMorphDefinition::CreateDefinitions() {
    // Running the base first keeps the library's definitions and places "stateswitch" after them.
    DefaultMorphDefinition::CreateDefinitions();
    RegisterDefinition(std::make_shared<StateSwitchMorphParameterDefinition>());
}

} // namespace Tarsk::Code::TarskMorpher

// The stored fields of TarskMorpher's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::TarskMorpher::TarskMorphTarget, TargetBase)
