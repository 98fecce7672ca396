/*
 * Overwrites the title id of each prey at a content load, after the base class has made its own
 * changes.
 */
#include "metagame/simulators/ModifyPreyNamesServerSimulator.h"

namespace Tarsk::Code::Simulator {

void ModifyPreyNamesServerSimulator::ModifyContent(Content::Model::ContentModel& content) {
    BaseServerSimulator::ModifyContent(content);
    // Iterates by reference, so the loaded model itself is edited.
    for (auto& [id, prey] : content.prey) prey.titleId = newName;
}

} // namespace Tarsk::Code::Simulator

// The stored fields of ModifyPreyNamesServerSimulator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Simulator::ModifyPreyNamesServerSimulator, Systems::BaseServerSimulator,
                             newName)
