/*
 * Builds rewards from a granted pack, an offered pack or an opened booster, with
 * RewardItemGenerator making the items for the two packs. The constructor also gathers the booster
 * items into a second list that shares the same objects. A status set on the reward is passed down
 * to its items.
 */
#include "game/rewards/RewardModel.h"

#include "core/base/SaturatingAdd.h"
#include "engine/base/Exceptions.h"
#include "game/rewards/RewardHelper.h"
#include "game/rewards/RewardItemGenerator.h"

namespace Tarsk {

using Content::Model::Enums::RewardSource;

RewardModel::RewardModel(std::int64_t id, RewardStatus status, Items_t items, std::int32_t xp,
                         RewardSource source)
    : id(id), source(source), items(std::move(items)), xp(xp), status(status) {
    // Must read the member through this->, since the parameter of the same name has already been
    // moved from and would yield no boosters.
    for (const auto& item : this->items) {
        if (!item || item->ItemType() != RewardItemType::BoosterItem) continue;
        auto booster = std::dynamic_pointer_cast<BoosterRewardItemModel>(item);
        if (!booster)
            throw Engine::ArgumentException(
                "RewardModel: a BoosterItem item must be a BoosterRewardItemModel");
        boosters.push_back(std::move(booster));
    }
}

std::shared_ptr<IRewardModel> RewardModel::FromGranted(const ::GrantedItemPackInfo* pack) {
    if (!pack) return nullptr;
    std::int32_t xp = 0;
    for (std::int32_t entry : pack->xp())
        xp = ZEV::Base::SaturatingAdd(xp, entry);
    return std::make_shared<RewardModel>(pack->id(), RewardStatus::Granted,
                                         RewardItemGenerator::FromGranted(*pack), xp,
                                         Code::Helper::RewardHelper::ToRewardSource(pack->source()));
}

std::shared_ptr<IRewardModel> RewardModel::FromItemPackInfo(const ::ItemPackInfo* pack) {
    if (!pack) return nullptr;
    return std::make_shared<RewardModel>(-1, RewardStatus::ToGet,
                                         RewardItemGenerator::FromItemPackInfo(*pack), pack->xp(),
                                         RewardSource::OTHER);
}

std::shared_ptr<IRewardModel> RewardModel::FromBooster(const IBoosterRewardItemModel& booster) {
    // Claimed is stored on the reward alone; the shared items keep the status they already have.
    return std::make_shared<RewardModel>(-1, RewardStatus::Claimed, booster.Items(), 0, RewardSource::OTHER);
}

void RewardModel::SetStatus(RewardStatus value) {
    status = value;
    // A booster item stores only its own status, so the items inside it are not reached from here.
    for (const auto& item : items)
        if (item) item->SetStatus(value);
}

} // namespace Tarsk
