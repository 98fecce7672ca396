/*
 * Gives tests a text form of reward items, so that a whole list can be compared with expected
 * strings in one check, and a content model to generate rewards from. Lines walks a collection and
 * calls Line on each item, which joins type, id, an optional rarity, amount and status using the
 * name helpers. The helpers keep no state that changes, and each call to the content builder
 * returns a fresh model.
 */
#pragma once
// Reward items as readable lines ("Lure p1 2 Granted", "SC - 10..50 ToGet") and small content fixtures.
#include <memory>
#include <string>
#include <vector>

#include "game/content/ContentModel.h"
#include "game/rewards/RewardItemModel.h"

namespace RewardTest {

inline std::string TypeName(Tarsk::RewardItemType type) {
    // The table is indexed by the enum's numeric value, so its order must follow the enum. A value
    // beyond the ten names prints as its number, 10 as "10".
    static const char* names[] = {"SC",    "HC",         "Lure",        "PreyTokens",     "WeaponTokens",
                                  "Buffs", "VanityItem", "BoosterItem", "LureWithRarity", "PreyWithRarity"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 10 ? names[i] : std::to_string(i);
}

inline std::string StatusName(Tarsk::RewardStatus status) {
    switch (status) {
    case Tarsk::RewardStatus::ToGet:
        return "ToGet";
    case Tarsk::RewardStatus::Granted:
        return "Granted";
    case Tarsk::RewardStatus::Claimed:
        return "Claimed";
    }
    // Reached only by a value outside the three named statuses.
    return "?";
}

// There is no fallback as in TypeName: the value must be one of the five listed, from 0 to 4.
inline std::string RarityName(Tarsk::Content::Model::Animals::Rarity rarity) {
    static const char* names[] = {"COMMON", "RARE", "EPIC", "MYTHIC", "LEGENDARY"};
    return names[static_cast<int>(rarity)];
}

inline std::string Line(const Tarsk::IRewardItemModel& item) {
    std::string line = TypeName(item.ItemType());
    line += " ";
    const auto id = item.ItemId();
    // A missing id and an empty one print differently, "-" and "''", so a test can tell them
    // apart.
    line += !id ? "-" : id->empty() ? "''" : *id;
    // The common item interface is not used for the rarity; it is read from the two concrete
    // rarity types, and other items get no such word.
    if (auto* lure = dynamic_cast<const Tarsk::Code::Rewards::Model::LureRarityRewardItemModel*>(&item))
        line += " " + RarityName(lure->Rarity());
    if (auto* prey = dynamic_cast<const Tarsk::Code::Rewards::Model::PreyRarityRewardItemModel*>(&item))
        line += " " + RarityName(prey->Rarity());
    const auto amount = item.Amount();
    line += " " + std::to_string(amount.Min());
    // A fixed amount has equal ends and prints once, 2 to 2 as "2", while 10 to 50 prints as
    // "10..50".
    if (amount.Max() != amount.Min()) line += ".." + std::to_string(amount.Max());
    line += " " + StatusName(item.Status());
    return line;
}

template <class Items> std::vector<std::string> Lines(const Items& items) {
    std::vector<std::string> lines;
    for (const auto& item : items)
        lines.push_back(Line(*item));
    return lines;
}

// A content model with one booster "b1": 50 soft currency and 2 cards of p2 are not in a description,
// so it guarantees one RARE card out of 1 and carries a 10..50 soft currency range.
inline std::shared_ptr<const Tarsk::Content::Model::ContentModel> ContentWithBooster() {
    using namespace Tarsk::Content::Model;
    auto model = std::make_shared<ContentModel>();
    Items::BoosterContentModel booster;
    booster.id = "b1";
    booster.totalCards = 1;
    // The optional members start out empty and must be given a value before anything is written
    // through them.
    booster.guaranteedCardRarities.emplace();
    (*booster.guaranteedCardRarities)[Animals::Rarity::RARE] = 1;
    booster.currencies.emplace();
    booster.currencies->push_back(Items::RangeCurrencyItem{::SC, Range{50, 10}, std::nullopt});
    model->boosters.emplace();
    (*model->boosters)["b1"] = booster;
    return model;
}

} // namespace RewardTest
