/*
 * Converts granted packs, pack contents and boosters, from wire messages or the content model,
 * into lists of reward items. The From functions walk their source lists in a fixed order and pass
 * the records to small factories; a null answer means no item, and Append drops it. Only a booster
 * given by id needs the content set through SetupContent, the other conversions work from their
 * arguments alone. For a booster described by content, cards and prey tokens become rarity
 * placeholders.
 */
#include "game/rewards/RewardItemGenerator.h"

#include <cstdint>
#include <limits>

#include "core/base/SaturatingAdd.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "messages/EnumNames.h"

namespace Tarsk {

namespace {
using Code::Utils::MinMaxModel;
using Content::Model::Items::BoosterContentModel;
using Content::Model::Items::CurrencyItemContentModel;
using Content::Model::Items::ItemPackContentModel;
using Content::Model::Items::RangeCurrencyItem;
using ContentCurrency = Content::Model::Enums::Currency;

// Null marks a record with nothing to give, such as an unknown buff. Dropping it here keeps null
// pointers out of the resulting lists.
void Append(RewardItemGenerator::Items& items, RewardItemGenerator::Item item) {
    if (item) items.push_back(std::move(item));
}

// Logs and lets the conversion go on, so an unknown record costs only its own item. A buff
// numbered 42 logs "RewardItemGenerator: unknown buff 42, no item".
void WarnUnknown(const char* what, int value) {
    std::string line = "RewardItemGenerator: unknown ";
    line += what;
    line += " ";
    line += std::to_string(value);
    line += ", no item";
    Engine::Debug::LogWarning(line);
}

// A record without an amount counts as 0 and still yields an item; it is not dropped.
MinMaxModel RangeOf(const RangeCurrencyItem& record) {
    return record.amount ? MinMaxModel(*record.amount) : MinMaxModel(0);
}

// Searches the enum's name table by number and falls back to the number as text when no entry
// matches.
std::string ContentCurrencyName(ContentCurrency currency) {
    for (const auto& entry : Utils::ContentEnum<ContentCurrency>::names)
        if (entry.value == static_cast<std::int64_t>(currency)) return std::string(entry.name);
    return std::to_string(static_cast<int>(currency));
}

// The amount of a booster's rarity placeholder for the cards or tokens no guarantee covers.
int Remainder(int total, int guaranteed) {
    // The subtraction is done in 64 bits because a negative guarantee can push it past int:
    // 2147483647 minus -1 gives 2147483648, which is then capped at 2147483647.
    const std::int64_t rest = static_cast<std::int64_t>(total) - guaranteed;
    if (rest > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(rest);
}

// Adds one item per guaranteed rarity, then one COMMON item for what the total leaves over. A
// total of 10 with guarantees of 2 and 1 gives items of 2, 1 and 7. The remainder is not merged
// with a guaranteed COMMON entry, so two COMMON items can come out.
template <class Make>
void AppendRarities(RewardItemGenerator::Items& items,
                    const std::optional<Engine::OrderedMap<RewardItemGenerator::Rarity, int>>& guaranteed,
                    int total, Make make) {
    int sum = 0;
    if (guaranteed)
        for (const auto& [rarity, count] : *guaranteed) {
            items.push_back(make(rarity, count));
            sum = ZEV::Base::SaturatingAdd(sum, count);
        }
    // Guarantees that reach or exceed the total add no placeholder: 3 in total with 5 guaranteed
    // leaves -2. Without a guarantee map the sum stays 0 and the whole positive total becomes
    // COMMON.
    if (const int rest = Remainder(total, sum); rest > 0)
        items.push_back(make(RewardItemGenerator::Rarity::COMMON, rest));
}
} // namespace

// Shares ownership of the model and replaces the previous one. Null is accepted, but looking up a
// booster by id then throws until a model with boosters is set.
void RewardItemGenerator::SetupContent(const std::shared_ptr<const Content::Model::ContentModel>& model) {
    content = model;
}

// A granted pack and a pack description carry the same lists; both give their items in this order.
template <class Pack>
RewardItemGenerator::Items RewardItemGenerator::FromPack(const Pack& pack) {
    // The template is instantiated for both message types, so a list added here needs an accessor
    // of the same name in each of them.
    Items items;
    for (const auto& currency : pack.currencies())
        Append(items, Currency(currency));
    for (const auto& card : pack.cards())
        Append(items, Lure(card, RewardStatus::Granted));
    for (const auto& buff : pack.buffs())
        Append(items, Buff(buff, RewardStatus::Granted));
    for (const auto& vanity : pack.vanity_items())
        Append(items, VanityItem(vanity, RewardStatus::Granted));
    for (const auto& booster : pack.boosters())
        Append(items, BoosterItem(booster, RewardStatus::Granted));
    return items;
}

RewardItemGenerator::Items RewardItemGenerator::FromGranted(const ::GrantedItemPackInfo& pack) {
    return FromPack(pack);
}

RewardItemGenerator::Items RewardItemGenerator::FromItemPackInfo(const ::ItemPackInfo& pack) {
    return FromPack(pack);
}

RewardItemGenerator::Items RewardItemGenerator::FromItemPackContent(const ItemPackContentModel* pack) {
    Items items;
    // No pack gives an empty list rather than an error. Below, the lists that may be absent are
    // tested before they are dereferenced; cards needs no such test.
    if (!pack) return items;
    if (pack->currencies)
        for (const auto& currency : *pack->currencies)
            Append(items, Currency(currency));
    for (const auto& [preyId, count] : pack->cards)
        Append(items, Lure(preyId, count, RewardStatus::Granted));
    if (pack->buffs)
        for (const auto& [buff, count] : *pack->buffs)
            Append(items, Buff(buff, count, RewardStatus::Granted));
    // Here the pack holds only booster ids, so each is looked up in the content. One unknown id
    // throws and loses the whole list, unlike an unknown buff, which is skipped.
    if (pack->boosters)
        for (const auto& booster : *pack->boosters)
            Append(items, BoosterItem(booster, RewardStatus::Granted));
    return items;
}

RewardItemGenerator::Items RewardItemGenerator::FromBooster(const ::BoosterInfo& booster) {
    Items items;
    for (const auto& currency : booster.currencies())
        Append(items, Currency(currency));
    // These cards are already drawn, so they become exact lures with Granted status; the content
    // overload below knows only rarities and counts.
    for (const auto& card : booster.drawn_cards())
        Append(items, Lure(card, RewardStatus::Granted));
    return items;
}

RewardItemGenerator::Items RewardItemGenerator::FromBooster(const BoosterContentModel& booster) {
    Items items;
    if (booster.currencies)
        for (const auto& currency : *booster.currencies)
            Append(items, Currency(currency));
    // Cards and prey tokens are filled up separately, each against its own total, so guaranteed
    // cards never reduce the prey token remainder.
    AppendRarities(items, booster.guaranteedCardRarities, booster.totalCards,
                   [](Rarity rarity, int count) { return LureRarity(rarity, count, RewardStatus::ToGet); });
    AppendRarities(items, booster.guaranteedPreyTokenRarities, booster.totalPreyTokens,
                   [](Rarity rarity, int count) { return PreyRarity(rarity, count, RewardStatus::ToGet); });
    return items;
}

// Wraps the exact amount in a range so that a single overload builds the item for both forms.
RewardItemGenerator::Item RewardItemGenerator::SC(int amount, RewardStatus status) {
    return SC(MinMaxModel(amount), status);
}
RewardItemGenerator::Item RewardItemGenerator::SC(MinMaxModel amount, RewardStatus status) {
    return std::make_shared<RewardItemModel>(RewardItemType::SC, std::nullopt, status, amount);
}
RewardItemGenerator::Item RewardItemGenerator::HC(int amount, RewardStatus status) {
    return HC(MinMaxModel(amount), status);
}
RewardItemGenerator::Item RewardItemGenerator::HC(MinMaxModel amount, RewardStatus status) {
    return std::make_shared<RewardItemModel>(RewardItemType::HC, std::nullopt, status, amount);
}

RewardItemGenerator::Item RewardItemGenerator::Lure(const ::CardInfo& card, RewardStatus status) {
    return Lure(card.prey_id(), card.amount(), status);
}
RewardItemGenerator::Item RewardItemGenerator::Lure(const std::string& preyId, int amount,
                                                    RewardStatus status) {
    return std::make_shared<RewardItemModel>(RewardItemType::Lure, preyId, status, amount);
}

RewardItemGenerator::Item RewardItemGenerator::Buff(const ::BuffInfo& buff, RewardStatus status) {
    return Buff(buff.type(), buff.amount(), status);
}
RewardItemGenerator::Item RewardItemGenerator::Buff(::Buff buff, int amount, RewardStatus status) {
    // Must come before EnumName, because the name becomes the item id and a number outside the
    // enum has no declared name to use.
    if (!::Buff_IsValid(static_cast<int>(buff))) {
        WarnUnknown("buff", static_cast<int>(buff));
        return nullptr;
    }
    return std::make_shared<RewardItemModel>(RewardItemType::Buffs, Messages::EnumName(buff), status, amount);
}

// The PreyToken and WeaponToken overloads use the record's external id as the item id. They differ
// by source in the amount: RangeCurrencyItem goes through RangeOf, which handles an absent amount,
// while the other two pass theirs directly.
RewardItemGenerator::Item RewardItemGenerator::PreyToken(const ::CurrencyItem& record, RewardStatus status) {
    return std::make_shared<RewardItemModel>(RewardItemType::PreyTokens, record.external_id(), status,
                                             record.amount());
}
RewardItemGenerator::Item RewardItemGenerator::PreyToken(const RangeCurrencyItem& record,
                                                         RewardStatus status) {
    return std::make_shared<RewardItemModel>(RewardItemType::PreyTokens, record.externalId, status,
                                             RangeOf(record));
}
RewardItemGenerator::Item RewardItemGenerator::PreyToken(const CurrencyItemContentModel& record,
                                                         RewardStatus status) {
    return std::make_shared<RewardItemModel>(RewardItemType::PreyTokens, record.externalId, status,
                                             record.amount);
}
RewardItemGenerator::Item RewardItemGenerator::WeaponToken(const ::CurrencyItem& record,
                                                           RewardStatus status) {
    return std::make_shared<RewardItemModel>(RewardItemType::WeaponTokens, record.external_id(), status,
                                             record.amount());
}
RewardItemGenerator::Item RewardItemGenerator::WeaponToken(const RangeCurrencyItem& record,
                                                           RewardStatus status) {
    return std::make_shared<RewardItemModel>(RewardItemType::WeaponTokens, record.externalId, status,
                                             RangeOf(record));
}
RewardItemGenerator::Item RewardItemGenerator::WeaponToken(const CurrencyItemContentModel& record,
                                                           RewardStatus status) {
    return std::make_shared<RewardItemModel>(RewardItemType::WeaponTokens, record.externalId, status,
                                             record.amount);
}

// The placeholder carries a rarity where a lure would carry a prey id, since the concrete card is
// not known at this point.
RewardItemGenerator::Item RewardItemGenerator::LureRarity(Rarity rarity, int amount, RewardStatus status) {
    return std::make_shared<Code::Rewards::Model::LureRarityRewardItemModel>(status, rarity, amount);
}
RewardItemGenerator::Item RewardItemGenerator::PreyRarity(Rarity rarity, int amount, RewardStatus status) {
    return std::make_shared<Code::Rewards::Model::PreyRarityRewardItemModel>(status, rarity, amount);
}

// In-app currency gives null silently, while an unknown currency gives null with a warning.
// Callers must therefore accept null, as Append does.
RewardItemGenerator::Item RewardItemGenerator::Currency(const ::CurrencyItem& record) {
    switch (record.currency()) {
    case ::SC:
        return SC(record.amount(), RewardStatus::Granted);
    case ::HC:
        return HC(record.amount(), RewardStatus::Granted);
    case ::PREY_TOKEN:
        return PreyToken(record, RewardStatus::Granted);
    case ::WEAPON_TOKEN:
        return WeaponToken(record, RewardStatus::Granted);
    case ::IN_APP:
        return nullptr;
    default:
        WarnUnknown("currency", static_cast<int>(record.currency()));
        return nullptr;
    }
}

// Unlike the other two overloads, this one throws for in-app currency, which also ends the
// conversion that called it. The switch has no default, so values outside its cases reach the
// warning below.
RewardItemGenerator::Item RewardItemGenerator::Currency(const CurrencyItemContentModel& record) {
    switch (record.currency) {
    case ContentCurrency::SC:
        return SC(record.amount, RewardStatus::Granted);
    case ContentCurrency::HC:
        return HC(record.amount, RewardStatus::Granted);
    case ContentCurrency::PREY_TOKEN:
        return PreyToken(record, RewardStatus::Granted);
    case ContentCurrency::WEAPON_TOKEN:
        return WeaponToken(record, RewardStatus::Granted);
    case ContentCurrency::IN_APP:
        throw Engine::ArgumentException("Wrong currency " + ContentCurrencyName(record.currency));
    }
    WarnUnknown("currency", static_cast<int>(record.currency));
    return nullptr;
}

// SC and HC keep the record's range: 10 to 20 yields one item spanning both ends, and no amount is
// drawn here.
RewardItemGenerator::Item RewardItemGenerator::Currency(const RangeCurrencyItem& record) {
    switch (record.currency) {
    case ::SC:
        return SC(RangeOf(record), RewardStatus::ToGet);
    case ::HC:
        return HC(RangeOf(record), RewardStatus::ToGet);
    case ::PREY_TOKEN:
        return PreyToken(record, RewardStatus::Granted);
    case ::WEAPON_TOKEN:
        return WeaponToken(record, RewardStatus::Granted);
    case ::IN_APP:
        return nullptr;
    default:
        WarnUnknown("currency", static_cast<int>(record.currency));
        return nullptr;
    }
}

RewardItemGenerator::Item RewardItemGenerator::VanityItem(const ::VanityItemInfo& item, RewardStatus status) {
    // The amount is fixed at 1, so several copies need several records.
    return std::make_shared<RewardItemModel>(RewardItemType::VanityItem, item.item_id(), status, 1);
}

// The message itself is handed to the item, so this overload needs no content and cannot fail on
// an unknown id.
RewardItemGenerator::Item RewardItemGenerator::BoosterItem(const ::BoosterInfo& booster,
                                                           RewardStatus status) {
    return std::make_shared<BoosterRewardItemModel>(booster.booster_id(), status, 1, booster);
}

RewardItemGenerator::Item RewardItemGenerator::BoosterItem(const std::string& boosterId,
                                                           RewardStatus status) {
    const auto model = content; // kept for the booster's construction
    // Will point into the map owned by the model, so it is valid only while the local copy above
    // holds that model.
    const Content::Model::Items::BoosterContentModel* found = nullptr;
    if (model && model->boosters)
        if (auto it = model->boosters->find(boosterId); it != model->boosters->end()) found = &it->second;
    // A missing model, a missing booster map and an unknown id all end in this same exception.
    if (!found)
        throw Engine::KeyNotFoundException("The given key '" + boosterId +
                                           "' was not present in the dictionary.");
    return std::make_shared<BoosterRewardItemModel>(boosterId, status, 1, *found);
}

} // namespace Tarsk
