#pragma once
// Gives every prey of each loaded content model the same title text.
#include <string>

#include "metagame/simulators/BaseServerSimulator.h"

namespace Tarsk::Code::Simulator {

class ModifyPreyNamesServerSimulator : public Systems::BaseServerSimulator {
public:
    std::string newName;

    ENGINE_DECLARE_FIELDS(ModifyPreyNamesServerSimulator)

protected:
    void ModifyContent(Content::Model::ContentModel& content) override;
};

} // namespace Tarsk::Code::Simulator
