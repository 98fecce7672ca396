#include "minigame/flow/BarrierModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Exceptions.h"

namespace Tarsk::Model {

BarrierModel::BarrierModel(int maxHp) {
    if (maxHp <= 0) throw Engine::ArgumentOutOfRangeException("maxHp: a barrier needs hit points above 0");
    this->maxHp = maxHp;
    SetHp(static_cast<float>(maxHp));
}

void BarrierModel::SetHp(float value) {
    const float before = hp;
    hp = std::max(0.0f, value);
    update.Invoke(*this);
    if (hp < before) damaged.Invoke();
}

int BarrierModel::BarrierBasisPoint() const {
    // In double, so the quotient of the stored float is exact enough to take its ceiling. Hit points
    // written far above the maximum stop at the integer range instead of overflowing the conversion.
    const double basis = std::ceil(static_cast<double>(hp) * 10000.0 / maxHp);
    return basis >= 2147483647.0 ? std::numeric_limits<int>::max() : static_cast<int>(basis);
}

} // namespace Tarsk::Model
