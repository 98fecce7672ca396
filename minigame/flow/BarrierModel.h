#pragma once
// The hit points of the barrier the prey attack in one hunt.
#include "engine/base/Event.h"

namespace Tarsk::Model {

class BarrierModel {
public:
    // ArgumentOutOfRangeException for a maximum of 0 or below: such a barrier has no basis points and
    // no damage stage. Hp starts at the maximum, set through SetHp (so `update` is raised once).
    explicit BarrierModel(int maxHp);
    BarrierModel(const BarrierModel&) = delete;
    BarrierModel& operator=(const BarrierModel&) = delete;

    Engine::Event<BarrierModel&> update;
    Engine::Event<> damaged;

    float Hp() const { return hp; }
    // Stores max(0, value), raises `update`, then `damaged` when the value went down.
    void SetHp(float value);
    int MaxHp() const { return maxHp; }
    // Hit points left in ten-thousandths of the maximum, rounded up.
    int BarrierBasisPoint() const;
    bool IsBroken() const { return hp == 0; }

private:
    float hp = 0;
    int maxHp = 0;
};

} // namespace Tarsk::Model
