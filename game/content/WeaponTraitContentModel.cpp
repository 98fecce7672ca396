#include "game/content/WeaponTraitContentModel.h"

#include <algorithm>
#include <cstdint>

namespace Tarsk::Content::Model::Weapons {

int WeaponTraitContentModel::PositionOf(WeaponTraitTierType tierType) const {
    const auto found = std::find(tierOrder.begin(), tierOrder.end(), tierType);
    return found == tierOrder.end() ? -1 : static_cast<int>(found - tierOrder.begin());
}

float WeaponTraitContentModel::GetChance(WeaponTraitTierType tierType) const {
    const int position = PositionOf(tierType);
    if (position < 0) return 0;
    const float total = GetDrawingWeightTotal();
    // No weights at all is no chance for any tier, not a division by zero.
    if (total == 0) return 0;
    return GetDrawingWeight(position) / total;
}

std::optional<DoubleRangeContentModel> WeaponTraitContentModel::GetValue(WeaponTraitTierType tierType) const {
    const int position = PositionOf(tierType);
    if (position < 0) return std::nullopt;
    return GetTierValue(position);
}

DoubleRangeContentModel WeaponTraitContentModel::GetTierValue(int index) const {
    if (!tiers || index < 0 || index >= static_cast<int>(tiers->size())) return {};
    const auto& tier = (*tiers)[static_cast<std::size_t>(index)];
    return GetTierValue(tier.value.value_or(DoubleRangeContentModel{}));
}

DoubleRangeContentModel WeaponTraitContentModel::GetTierValue(const DoubleRangeContentModel& value) const {
    if (!PerMilleTraits.contains(type)) return value;
    return {value.min * PermilleToPercent, value.max * PermilleToPercent};
}

float WeaponTraitContentModel::GetDrawingWeight(int index) const {
    if (!tiers || index < 0 || index >= static_cast<int>(tiers->size())) return 0;
    return static_cast<float>((*tiers)[static_cast<std::size_t>(index)].drawingWeight);
}

float WeaponTraitContentModel::GetDrawingWeightTotal() const {
    // The weights come from the backend: summed wide, a total past int is kept (the float holds it), so
    // the chances stay the weights' shares however large they are.
    std::int64_t total = 0;
    if (tiers)
        for (const auto& tier : *tiers)
            total += tier.drawingWeight;
    return static_cast<float>(total);
}

} // namespace Tarsk::Content::Model::Weapons
