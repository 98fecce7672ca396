#pragma once
// The reward items the generator builds: plain items, boosters with contents of their own, and the
// rarity placeholders of a booster description (cards or tokens whose prey is not yet known).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/BaseObservable.h"
#include "game/content/BoosterContentModel.h"
#include "game/content/PreyTags.h"
#include "game/rewards/IRewardItemModel.h"
#include "messages/messages.pb.h"

namespace Tarsk {

class RewardItemModel : public ZEV::Base::BaseObservable, public virtual IRewardItemModel {
public:
    RewardItemModel(RewardItemType itemType, std::optional<std::string> itemId, RewardStatus status,
                    int amount);
    RewardItemModel(RewardItemType itemType, std::optional<std::string> itemId, RewardStatus status,
                    Code::Utils::MinMaxModel amount);

    RewardItemType ItemType() const override { return itemType; }
    RewardStatus Status() const override { return status; }
    // Stores the status and announces, also when it is unchanged.
    void SetStatus(RewardStatus value) override;
    Code::Utils::MinMaxModel Amount() const override { return amount; }
    std::optional<std::string> ItemId() const override { return itemId; }

private:
    RewardItemType itemType;
    Code::Utils::MinMaxModel amount;
    std::optional<std::string> itemId;
    RewardStatus status;
};

class BoosterRewardItemModel : public RewardItemModel, public virtual IBoosterRewardItemModel {
public:
    // A granted booster: its drawn cards and currencies; TotalCardCount is the cards' sum.
    BoosterRewardItemModel(std::string itemId, RewardStatus status, int amount, const ::BoosterInfo& booster);
    // A described booster: its ranged currencies and rarity placeholders; TotalCardCount its totalCards.
    BoosterRewardItemModel(std::string itemId, RewardStatus status, int amount,
                           const Content::Model::Items::BoosterContentModel& booster);

    const std::vector<std::shared_ptr<IRewardItemModel>>& Items() const override { return items; }
    int TotalCardCount() const { return totalCardCount; }

private:
    std::vector<std::shared_ptr<IRewardItemModel>> items;
    int totalCardCount = 0;
};

} // namespace Tarsk

namespace Tarsk::Code::Rewards::Model {

class LureRarityRewardItemModel : public RewardItemModel {
public:
    LureRarityRewardItemModel(RewardStatus status, Content::Model::Animals::Rarity rarity, int amount)
        : RewardItemModel(RewardItemType::LureWithRarity, std::string(), status, amount), rarity(rarity) {}
    Content::Model::Animals::Rarity Rarity() const { return rarity; }

private:
    Content::Model::Animals::Rarity rarity;
};

class PreyRarityRewardItemModel : public RewardItemModel {
public:
    PreyRarityRewardItemModel(RewardStatus status, Content::Model::Animals::Rarity rarity, int amount)
        : RewardItemModel(RewardItemType::PreyWithRarity, std::string(), status, amount), rarity(rarity) {}
    Content::Model::Animals::Rarity Rarity() const { return rarity; }

private:
    Content::Model::Animals::Rarity rarity;
};

} // namespace Tarsk::Code::Rewards::Model
