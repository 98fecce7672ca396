#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/IObservable.h"
#include "game/context/MinMaxModel.h"
#include "game/rewards/RewardEnums.h"

namespace Tarsk {

// One thing a reward gives; `update` announces a status change.
class IRewardItemModel : public virtual ZEV::Base::IObservable {
public:
    virtual RewardItemType ItemType() const = 0;
    virtual RewardStatus Status() const = 0;
    virtual void SetStatus(RewardStatus status) = 0;
    virtual Code::Utils::MinMaxModel Amount() const = 0;
    // None for soft and hard currency, empty for the rarity items.
    virtual std::optional<std::string> ItemId() const = 0;
};

class IBoosterRewardItemModel : public virtual IRewardItemModel {
public:
    virtual const std::vector<std::shared_ptr<IRewardItemModel>>& Items() const = 0;
};

} // namespace Tarsk
