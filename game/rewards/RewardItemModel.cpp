/*
 * Builds reward items whose type, id and amount stay as constructed, while the status can change
 * and is announced to observers. A fixed amount is turned into a MinMaxModel, so callers read one
 * amount type for fixed and ranged items. A booster item also holds child items, which
 * RewardItemGenerator makes from the same booster the constructor receives.
 */
#include "game/rewards/RewardItemModel.h"

#include "core/base/SaturatingAdd.h"
#include "game/rewards/RewardItemGenerator.h"

namespace Tarsk {

RewardItemModel::RewardItemModel(RewardItemType itemType, std::optional<std::string> itemId,
                                 RewardStatus status, int amount)
    : RewardItemModel(itemType, std::move(itemId), status, Code::Utils::MinMaxModel(amount)) {}

RewardItemModel::RewardItemModel(RewardItemType itemType, std::optional<std::string> itemId,
                                 RewardStatus status, Code::Utils::MinMaxModel amount)
    : itemType(itemType), amount(amount), itemId(std::move(itemId)), status(status) {}

void RewardItemModel::SetStatus(RewardStatus value) {
    status = value;
    SignalUpdate();
}

BoosterRewardItemModel::BoosterRewardItemModel(std::string itemId, RewardStatus status, int amount,
                                               const ::BoosterInfo& booster)
    : RewardItemModel(RewardItemType::BoosterItem, std::move(itemId), status, amount),
      items(RewardItemGenerator::FromBooster(booster)) {
    // Saturating, so a sum past the int limit stops there instead of overflowing; cards of 3 and 4
    // give 7, and no cards leave 0.
    for (const auto& card : booster.drawn_cards())
        totalCardCount = ZEV::Base::SaturatingAdd(totalCardCount, card.amount());
}

BoosterRewardItemModel::BoosterRewardItemModel(std::string itemId, RewardStatus status, int amount,
                                               const Content::Model::Items::BoosterContentModel& booster)
    : RewardItemModel(RewardItemType::BoosterItem, std::move(itemId), status, amount),
      items(RewardItemGenerator::FromBooster(booster)), totalCardCount(booster.totalCards) {}

} // namespace Tarsk
