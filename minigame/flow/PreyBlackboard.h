#pragma once
// What every prey of one hunt shares: the barrier they attack and the hunt's current phase.
#include <memory>

#include "game/content/MinigamePhase.h"
#include "minigame/flow/BarrierModel.h"

namespace Tarsk::Model {

class PreyBlackboard {
public:
    const std::shared_ptr<BarrierModel>& Barrier() const { return barrier; }
    void SetBarrier(std::shared_ptr<BarrierModel> value) { barrier = std::move(value); }
    Systems::MinigamePhase Phase() const { return phase; }
    void SetPhase(Systems::MinigamePhase value) { phase = value; }

private:
    std::shared_ptr<BarrierModel> barrier;
    Systems::MinigamePhase phase = Systems::MinigamePhase::Preparation;
};

} // namespace Tarsk::Model
