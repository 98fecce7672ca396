#pragma once
// A development command: injects a level-up to level 3 with a reward this simulator answers claims of.
#include "metagame/simulators/BaseServerSimulator.h"

namespace Tarsk::Code::Simulator {

class ShowLevelUpServerSimulator : public Systems::BaseServerSimulator {
public:
    void SendLevelUp();

    ENGINE_DECLARE_FIELDS(ShowLevelUpServerSimulator)
};

} // namespace Tarsk::Code::Simulator
