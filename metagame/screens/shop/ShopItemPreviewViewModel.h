#pragma once
// The preview of a shop item, opened over the shop from its card: the preview's copy of the card,
// the rewards inside the item, the description and the buy button. Buying pays through the shop
// system, shows and claims the rewards and closes the preview; a purchase the player cannot pay
// leaves it open.
#include <memory>
#include <string>
#include <vector>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/rewards/IRewardModel.h"
#include "game/rewards/IRewardSystem.h"
#include "game/rewards/PriceViews.h"
#include "game/rewards/RewardItemViewModelGenerator.h"
#include "game/ui/TarskWindowViewModel.h"
#include "metagame/systems/ShopItemModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::Systems {
class IShopSystem;
}

namespace Tarsk::ViewModels {

class ShopItemViewModel;

class ShopItemPreviewViewModel : public TarskWindowViewModel<> {
public:
    using ItemPtr = std::shared_ptr<Model::ShopItemModel>;
    using RewardList = std::vector<std::shared_ptr<RewardItemViewModel>>;

    // NullReferenceException without an item or the shop or reward system.
    ShopItemPreviewViewModel(std::shared_ptr<IContext> context, ItemPtr item);
    ~ShopItemPreviewViewModel() override;

    // Blocking: no other command of the window fires while a purchase runs.
    const std::shared_ptr<ZEV::Base::ICommand<>>& Buy() const { return buy; }
    const std::shared_ptr<ShopItemViewModel>& Item() const { return itemViewModel; }
    const RewardList& RewardItems() const { return rewardItems; }
    const std::shared_ptr<ComplexPriceViewModel>& Price() const { return price; }
    // True while the item can be bought and the price knows whether the player can pay it.
    const std::shared_ptr<ZEV::MVVM::IObservableValue<bool>>& BuyButtonEnabled() const { return buyButtonEnabled; }
    const std::string& DescriptionStateSwitch() const { return descriptionStateSwitch; }
    const std::string& DescriptionSizeStateSwitch() const { return descriptionSizeStateSwitch; }
    const std::string& Description() const { return description; }
    const std::string& DescriptionTitle() const { return descriptionTitle; }

    // The reward's items when it holds more than one, else its single booster's items, else none.
    static IRewardModel::Items_t GetItemsInPreview(const Model::ShopItemModel& model);
    // "PREVIEW" with inner items, else "1x1" for the one-row-high sizes and "1x2" for the others.
    static std::string GetDescriptionSize(const Model::ShopItemModel& model, bool hasInnerItemsInPreview);

    Engine::Task<> BuyItem();

private:
    std::shared_ptr<ZEV::Base::ICommand<>> buy;
    std::shared_ptr<ShopItemViewModel> itemViewModel;
    RewardList rewardItems;
    std::shared_ptr<ComplexPriceViewModel> price;
    std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> buyButtonEnabled;
    std::string descriptionStateSwitch;
    std::string descriptionSizeStateSwitch;
    std::string description;
    std::string descriptionTitle;
    ItemPtr item;
    std::shared_ptr<Systems::IShopSystem> shopSystem;
    std::shared_ptr<IRewardSystem> rewardSystem;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
