#pragma once
// The icon asset name and the name key of every kind of reward item, and the reward tiles made from
// them. A row that needs a content record the content lacks gets an empty icon name (the image stays
// as it is) and the empty name key; rows that need no record keep their rule. Creating a tile never
// fails for a missing record; an item type outside the table or a rarity outside COMMON..LEGENDARY is
// an ArgumentOutOfRangeException ("Wrong rarity: {0}" for the rarity).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/ICommand.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/rewards/IRewardItemModel.h"
#include "game/rewards/IRewardModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk {

struct RewardItemLook {
    std::string icon;
    std::optional<std::string> nameKey;

    // One table for the reward tiles and the claim window's tiles.
    static RewardItemLook Of(const Systems::IContentSystem* content, const IRewardItemModel& item);
    // "x{0}" for a fixed amount, "x{0}-{1}" for a range.
    static std::string AmountText(const IRewardItemModel& item);
};

class RewardItemViewModel : public ViewModels::TarskViewModel {
public:
    RewardItemViewModel(std::shared_ptr<IContext> context, const IRewardItemModel& item, std::string iconId,
                        std::optional<std::string> nameId);

    const std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>& Icon() const { return icon; }
    const std::string& AmountText() const { return amountText; }
    RewardItemType ItemType() const { return itemType; }
    const std::string& Name() const { return name; }

private:
    std::shared_ptr<ZEV::LibraryConnector::ISpriteSource> icon;
    std::string amountText;
    RewardItemType itemType;
    std::string name;
    std::shared_ptr<Systems::ILockitSystem> lockitSystem;
};

class RewardItemViewModelGenerator {
public:
    explicit RewardItemViewModelGenerator(std::shared_ptr<IContext> context);
    std::shared_ptr<RewardItemViewModel> Create(const IRewardItemModel& item) const;

private:
    std::shared_ptr<IContext> context;
    std::shared_ptr<Systems::IContentSystem> contentSystem;
};

class RewardViewModel : public ViewModels::TarskViewModel {
public:
    using ItemList = std::vector<std::shared_ptr<RewardItemViewModel>>;

    RewardViewModel(std::shared_ptr<IContext> context, const IRewardModel& reward);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<ItemList>>& Items() const { return items; }
    // Asks the reward system to claim the reward; does not wait for the claim.
    const std::shared_ptr<ZEV::Base::ICommand<>>& Claim() const { return claim; }

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<ItemList>> items;
    std::shared_ptr<ZEV::Base::ICommand<>> claim;
};

} // namespace Tarsk
