#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/BaseObservable.h"
#include "game/rewards/IRewardModel.h"
#include "game/rewards/RewardItemModel.h"
#include "messages/messages.pb.h"

namespace Tarsk {

// A reward built from the wire or an opened booster. The item lists are built once; an item of type
// BoosterItem must be a BoosterRewardItemModel (anything else is refused with ArgumentException).
class RewardModel : public ZEV::Base::BaseObservable, public IRewardModel {
public:
    RewardModel(std::int64_t id, RewardStatus status, Items_t items, std::int32_t xp,
                Content::Model::Enums::RewardSource source);

    // None without a pack. Granted, the pack's items, the sum of its xp entries (saturating).
    static std::shared_ptr<IRewardModel> FromGranted(const ::GrantedItemPackInfo* pack);
    // None without a pack. Id -1, ToGet, the offered items, the pack's xp, source OTHER.
    static std::shared_ptr<IRewardModel> FromItemPackInfo(const ::ItemPackInfo* pack);
    // What an opened booster held: id -1, Claimed, the booster's own item objects, xp 0, source OTHER.
    static std::shared_ptr<IRewardModel> FromBooster(const IBoosterRewardItemModel& booster);

    std::int64_t Id() const override { return id; }
    Content::Model::Enums::RewardSource Source() const override { return source; }
    RewardStatus Status() const override { return status; }
    // Stores the status and sets it on every item in order (each item announces; the reward does not).
    void SetStatus(RewardStatus value) override;
    Items_t Items() const override { return items; }
    std::vector<std::shared_ptr<BoosterRewardItemModel>> Boosters() const override { return boosters; }
    std::int32_t XP() const override { return xp; }
    bool HasBooster() const override { return !boosters.empty(); }

private:
    std::int64_t id;
    Content::Model::Enums::RewardSource source;
    Items_t items;
    std::vector<std::shared_ptr<BoosterRewardItemModel>> boosters;
    std::int32_t xp;
    RewardStatus status;
};

} // namespace Tarsk
