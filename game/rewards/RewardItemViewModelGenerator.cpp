/*
 * Turns reward items into what a tile shows: an icon asset name, a localized name and an amount
 * text. RewardItemLook::Of picks the icon and name key by item type, from constants, content
 * records or the item's own id. RewardItemViewModelGenerator passes that look to a
 * RewardItemViewModel, which resolves the key through the lockit system once, at construction.
 * RewardViewModel builds the tiles for a whole reward and a claim command that finds the reward
 * system only when it runs.
 */
#include "game/rewards/RewardItemViewModelGenerator.h"

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "game/rewards/IRewardSystem.h"
#include "game/rewards/RewardItemModel.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk {

namespace {

using Rarity = Content::Model::Animals::Rarity;

std::string AssetName(const std::optional<Content::Model::AssetBundleEntry>& entry) {
    return entry ? entry->assetName : std::string();
}

// The icons COMMON..LEGENDARY of a rarity placeholder, the rarity's name as the key.
RewardItemLook RarityLook(Rarity rarity, const char* const (&icons)[5]) {
    static const char* const names[] = {"COMMON", "RARE", "EPIC", "MYTHIC", "LEGENDARY"};
    const int index = static_cast<int>(rarity);
    // The check must come before the lookups: a caller whose item is not the expected placeholder
    // class passes -1, which would otherwise index before both arrays. Rarity 3 passes and gives
    // icons[3] with "MYTHIC".
    if (index < 0 || index > 4) {
        std::string message = "Wrong rarity: ";
        message += std::to_string(index);
        throw Engine::ArgumentOutOfRangeException(message);
    }
    return {icons[index], std::string(names[index])};
}

} // namespace

RewardItemLook RewardItemLook::Of(const Systems::IContentSystem* content, const IRewardItemModel& item) {
    const std::string id = item.ItemId().value_or(std::string());
    // No record: an empty icon and the empty key.
    auto fromRecord = [](const auto& record, auto icon, auto name) -> RewardItemLook {
        if (!record) return {std::string(), std::string()};
        return {icon(*record), name(*record)};
    };
    switch (item.ItemType()) {
    case RewardItemType::SC:
        return {"icon-currency-silver", std::string("reward_soft_currency")};
    case RewardItemType::HC:
        return {"icon-currency-gold", std::string("reward_hard_currency")};
    // A lure's id is a prey id, so its icon and title come from the prey record. With no content
    // system the record is null, and fromRecord yields the empty look instead of dereferencing it.
    case RewardItemType::Lure:
        return fromRecord(
            content ? content->GetPreyContentModel(id) : nullptr, [](const auto& r) { return AssetName(r.iconSmall); },
            [](const auto& r) { return r.titleId.value_or(std::string()); });
    case RewardItemType::PreyTokens:
        return fromRecord(
            content ? content->GetPreyTokenContentModel(id) : nullptr,
            [](const auto& r) { return AssetName(r.smallIcon); }, [](const auto& r) { return r.nameId.value_or(std::string()); });
    case RewardItemType::WeaponTokens:
        return fromRecord(
            content ? content->GetWeaponTokenContentModel(id) : nullptr,
            [](const auto& r) { return AssetName(r.smallIcon); }, [](const auto& r) { return r.nameId.value_or(std::string()); });
    // The id doubles as the name key here, so a buff keeps its name even when there is no content
    // system and the icon name is empty.
    case RewardItemType::Buffs:
        return {content ? content->GetBuffSmallIconAssetName(id) : std::string(), id};
    // Looked up as an avatar record, since the icon is read from that type. The id is the name key
    // whether or not a record is found.
    case RewardItemType::VanityItem: {
        auto record = content ? content->GetVanityItemContentModel<Content::Model::Vanity::AvatarVanityItemContentModel>(id) : nullptr;
        return {record ? AssetName(record->icon) : std::string(), id};
    }
    case RewardItemType::BoosterItem:
        return fromRecord(
            content ? content->GetBoosterContentModel(id) : nullptr,
            [](const auto& r) { return AssetName(r.iconAssetBundle); },
            [](const auto& r) { return r.nameLockitId.value_or(std::string()); });
    case RewardItemType::LureWithRarity: {
        static const char* const icons[] = {"cards-icon--common", "cards-icon--rare", "cards-icon--epic",
                                            "cards-icon--mythical", "cards-icon--legendary"};
        // The rarity is read from the concrete class, so a cast is needed; when it fails, -1 makes
        // RarityLook throw "Wrong rarity: -1".
        auto placeholder = dynamic_cast<const Code::Rewards::Model::LureRarityRewardItemModel*>(&item);
        return RarityLook(placeholder ? placeholder->Rarity() : static_cast<Rarity>(-1), icons);
    }
    case RewardItemType::PreyWithRarity: {
        static const char* const icons[] = {"token-prey--common", "token-prey--rare", "token-prey--epic",
                                            "token-prey--mythical", "token-prey--legendary"};
        auto placeholder = dynamic_cast<const Code::Rewards::Model::PreyRarityRewardItemModel*>(&item);
        return RarityLook(placeholder ? placeholder->Rarity() : static_cast<Rarity>(-1), icons);
    }
    }
    std::string message = "itemType: ";
    message += std::to_string(static_cast<int>(item.ItemType()));
    throw Engine::ArgumentOutOfRangeException(message);
}

std::string RewardItemLook::AmountText(const IRewardItemModel& item) {
    const auto amount = item.Amount();
    std::string text = "x";
    text += std::to_string(amount.Min());
    // Equal ends collapse to one number: 5 and 5 give "x5", 5 and 10 give "x5-10".
    if (amount.Min() != amount.Max()) {
        text += "-";
        text += std::to_string(amount.Max());
    }
    return text;
}

// Everything the tile needs is copied out of the item here, so later changes to the item do not
// reach an existing tile. Without a context or a lockit system the name is empty.
RewardItemViewModel::RewardItemViewModel(std::shared_ptr<IContext> context, const IRewardItemModel& item,
                                         std::string iconId, std::optional<std::string> nameId)
    : TarskViewModel(context),
      icon(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(std::move(iconId))),
      amountText(RewardItemLook::AmountText(item)), itemType(item.ItemType()) {
    lockitSystem = context ? context->Get<Systems::ILockitSystem>() : nullptr;
    name = lockitSystem ? lockitSystem->GetLockit(nameId) : std::string();
}

RewardItemViewModelGenerator::RewardItemViewModelGenerator(std::shared_ptr<IContext> context)
    : context(context), contentSystem(context ? context->Get<Systems::IContentSystem>() : nullptr) {}

std::shared_ptr<RewardItemViewModel> RewardItemViewModelGenerator::Create(const IRewardItemModel& item) const {
    RewardItemLook look = RewardItemLook::Of(contentSystem.get(), item);
    return std::make_shared<RewardItemViewModel>(context, item, std::move(look.icon), std::move(look.nameKey));
}

RewardViewModel::RewardViewModel(std::shared_ptr<IContext> context, const IRewardModel& reward)
    : TarskViewModel(context) {
    RewardItemViewModelGenerator generator(context);
    // Null entries get no tile, so a tile's index can differ from its item's index in the reward.
    ItemList list;
    for (const auto& item : reward.Items())
        if (item) list.push_back(generator.Create(*item));
    items = std::make_shared<ZEV::MVVM::ModifiableValue<ItemList>>(std::move(list));
    // The command's closure captures the reward's id and a weak context, so it keeps neither the
    // reward nor the context alive itself. The reward system is looked up on each run, and a
    // missing one throws.
    std::weak_ptr<IContext> weak = context;
    const std::int64_t id = reward.Id();
    claim = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        context, [weak, id](const std::shared_ptr<const void>&) {
            auto found = weak.lock();
            auto rewards = found ? found->Get<IRewardSystem>() : nullptr;
            if (!rewards) throw Engine::NullReferenceException("RewardViewModel: there is no reward system");
            rewards->Claim(id).Forget();
        });
}

} // namespace Tarsk
