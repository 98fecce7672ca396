#pragma once
// Turns the wire's granted and offered packs and boosters, and the content's item pack and booster
// descriptions, into reward items, in the order the screens list them. A wire or content currency or
// buff value outside its enumeration gives no item and logs a warning naming the value.
#include <memory>
#include <string>
#include <vector>

#include "game/content/ContentModel.h"
#include "game/rewards/RewardItemModel.h"
#include "messages/messages.pb.h"

namespace Tarsk {

class RewardItemGenerator {
public:
    using Item = std::shared_ptr<IRewardItemModel>;
    using Items = std::vector<Item>;
    using Rarity = Content::Model::Animals::Rarity;

    // The source of booster descriptions; none until the first content load.
    static inline std::shared_ptr<const Content::Model::ContentModel> content;
    static void SetupContent(const std::shared_ptr<const Content::Model::ContentModel>& model);

    // Currencies, cards, buffs, vanity items, boosters; all Granted.
    static Items FromGranted(const ::GrantedItemPackInfo& pack);
    // As FromGranted, the boosters by id from the content (KeyNotFoundException for one it lacks).
    static Items FromItemPackInfo(const ::ItemPackInfo& pack);
    // Empty without a description; currencies (IN_APP throws "Wrong currency IN_APP"), cards, buffs,
    // boosters.
    static Items FromItemPackContent(const Content::Model::Items::ItemPackContentModel* pack);
    // Currencies, then the drawn cards.
    static Items FromBooster(const ::BoosterInfo& booster);
    // Ranged currencies, then the card rarities (and a COMMON remainder), then the token rarities.
    static Items FromBooster(const Content::Model::Items::BoosterContentModel& booster);

    static Item SC(int amount, RewardStatus status);
    static Item SC(Code::Utils::MinMaxModel amount, RewardStatus status);
    static Item HC(int amount, RewardStatus status);
    static Item HC(Code::Utils::MinMaxModel amount, RewardStatus status);
    static Item Lure(const ::CardInfo& card, RewardStatus status);
    static Item Lure(const std::string& preyId, int amount, RewardStatus status);
    // None, with a warning, for a value outside the enumeration.
    static Item Buff(const ::BuffInfo& buff, RewardStatus status);
    static Item Buff(::Buff buff, int amount, RewardStatus status);
    static Item PreyToken(const ::CurrencyItem& record, RewardStatus status);
    static Item PreyToken(const Content::Model::Items::RangeCurrencyItem& record, RewardStatus status);
    static Item PreyToken(const Content::Model::Items::CurrencyItemContentModel& record, RewardStatus status);
    static Item WeaponToken(const ::CurrencyItem& record, RewardStatus status);
    static Item WeaponToken(const Content::Model::Items::RangeCurrencyItem& record, RewardStatus status);
    static Item WeaponToken(const Content::Model::Items::CurrencyItemContentModel& record,
                            RewardStatus status);
    static Item LureRarity(Rarity rarity, int amount, RewardStatus status);
    static Item PreyRarity(Rarity rarity, int amount, RewardStatus status);

private:
    template <class Pack> static Items FromPack(const Pack& pack);
    static Item Currency(const ::CurrencyItem& record);
    static Item Currency(const Content::Model::Items::CurrencyItemContentModel& record);
    static Item Currency(const Content::Model::Items::RangeCurrencyItem& record);
    static Item VanityItem(const ::VanityItemInfo& item, RewardStatus status);
    static Item BoosterItem(const ::BoosterInfo& booster, RewardStatus status);
    static Item BoosterItem(const std::string& boosterId, RewardStatus status);
};

} // namespace Tarsk
