#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/content/ContentEnums.h"
#include "game/rewards/IRewardItemModel.h"

namespace Tarsk {

class BoosterRewardItemModel;

// What the player receives: identity, origin, status, items, the boosters among them and the xp.
class IRewardModel {
public:
    using Items_t = std::vector<std::shared_ptr<IRewardItemModel>>;

    virtual ~IRewardModel() = default;
    virtual std::int64_t Id() const = 0;
    virtual Content::Model::Enums::RewardSource Source() const = 0;
    virtual RewardStatus Status() const = 0;
    virtual void SetStatus(RewardStatus status) = 0;
    virtual Items_t Items() const = 0;
    virtual std::vector<std::shared_ptr<BoosterRewardItemModel>> Boosters() const = 0;
    virtual std::int32_t XP() const = 0;
    virtual bool HasBooster() const = 0;
};

} // namespace Tarsk
