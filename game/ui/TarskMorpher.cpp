#include "game/ui/TarskMorpher.h"

#include <memory>

#include "game/ui/StateSwitchMorphParameterDefinition.h"

namespace Tarsk::Code::TarskMorpher {

void TarskMorphDefinition::CreateDefinitions() {
    DefaultMorphDefinition::CreateDefinitions();
    RegisterDefinition(std::make_shared<StateSwitchMorphParameterDefinition>());
}

} // namespace Tarsk::Code::TarskMorpher
