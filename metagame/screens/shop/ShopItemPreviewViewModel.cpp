/*
 * Builds what a shop item's preview shows and runs the purchase started from it. The constructor
 * works out the inner rewards first, since they decide the reward tiles, the card's size state and
 * the description's size state. The texts and description states are fixed at construction, while
 * the buy button follows the item and the price. BuyItem then goes through buying, claiming and
 * closing strictly one after the other.
 */
#include "metagame/screens/shop/ShopItemPreviewViewModel.h"

#include <utility>

#include "core/base/AsyncDelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "game/rewards/RewardItemModel.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/shop/ShopItemViewModel.h"
#include "metagame/screens/shop/ShopParts.h"
#include "metagame/systems/IShopSystem.h"
#include "mvvm/mvvm/MultiWatcher.h"

namespace Tarsk::ViewModels {

namespace {

using Content::Model::Shop::ShopItemSize;

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "ShopItemPreviewViewModel", name);
}

} // namespace

ShopItemPreviewViewModel::ShopItemPreviewViewModel(std::shared_ptr<IContext> context, ItemPtr model)
    : TarskWindowViewModel<>(std::move(context)), item(std::move(model)),
      shopSystem(Require<Systems::IShopSystem>(Context(), "IShopSystem")),
      rewardSystem(Require<IRewardSystem>(Context(), "IRewardSystem")) {
    if (!item) throw Engine::NullReferenceException("ShopItemPreviewViewModel: no item");
    const IRewardModel::Items_t inner = GetItemsInPreview(*item);
    // The first flag marks this card as the preview's copy, so a click on it does not open another
    // preview; the second gives it the "PREVIEW" size.
    itemViewModel = std::make_shared<ShopItemViewModel>(Context(), item, true, !inner.empty());
    const RewardItemViewModelGenerator generator(Context());
    for (const auto& reward : inner)
        if (reward) rewardItems.push_back(generator.Create(*reward));

    buy = commands.Make<std::shared_ptr<const void>>(Parts::Gate(Context()), this, &ShopItemPreviewViewModel::BuyItem, true);
    price = std::make_shared<ComplexPriceViewModel>(Context(), item->Price());

    const ItemPtr shopItem = item;
    const auto initialized = price->Initialized();
    // Starts as false and is worked out from both sources: an available item whose price is not
    // yet initialized gives false, and turns true once Initialized does. The function holds the
    // item and the flag themselves, not this view model.
    auto enabled = std::make_shared<ZEV::MVVM::MultiWatcher<bool>>(
        [shopItem, initialized](const ZEV::MVVM::IMultiWatcherState&) {
            return shopItem->IsAvailableToBuy() && initialized->Value();
        },
        false);
    enabled->Add(item).Add(initialized).Close();
    buyButtonEnabled = Register(enabled);

    descriptionStateSwitch = ShopParts::OnOff(!item->DescriptionId().empty());
    descriptionSizeStateSwitch = GetDescriptionSize(*item, !inner.empty());
    const auto lockit = Context()->Get<Systems::ILockitSystem>();
    description = ShopParts::Localised(lockit, item->DescriptionId());
    // An item without a description title of its own shows its ordinary title there.
    descriptionTitle = ShopParts::Localised(lockit, item->DescriptionTitleId().empty() ? item->TitleId()
                                                                                       : item->DescriptionTitleId());
}

ShopItemPreviewViewModel::~ShopItemPreviewViewModel() = default;

IRewardModel::Items_t ShopItemPreviewViewModel::GetItemsInPreview(const Model::ShopItemModel& model) {
    const std::shared_ptr<IRewardModel>& reward = model.Reward();
    if (!reward) return {};
    IRewardModel::Items_t rewardItems = reward->Items();
    // Three reward items are returned as they are. One item together with one booster gives the
    // booster's items, and one item without a booster gives an empty list, so a single plain
    // reward gets no tile.
    if (rewardItems.size() > 1) return rewardItems;
    const auto boosters = reward->Boosters();
    if (boosters.size() == 1 && boosters.front()) return boosters.front()->Items();
    return {};
}

std::string ShopItemPreviewViewModel::GetDescriptionSize(const Model::ShopItemModel& model, bool hasInnerItemsInPreview) {
    if (hasInnerItemsInPreview) return "PREVIEW";
    const ShopItemSize size = model.Size();
    // SIZE_2_X_1 gives "1x1" and SIZE_1_X_2 gives "1x2": the height decides, not the width.
    return size == ShopItemSize::SIZE_1_X_1 || size == ShopItemSize::SIZE_2_X_1 ? "1x1" : "1x2";
}

Engine::Task<> ShopItemPreviewViewModel::BuyItem() {
    // Held for the whole purchase: going back closes this window while the task still runs.
    auto self = std::static_pointer_cast<ShopItemPreviewViewModel>(shared_from_this());
    Engine::Task<Systems::IShopSystem::Purchase> buying = self->shopSystem->BuyItem(self->item->Id());
    Systems::IShopSystem::Purchase bought = co_await buying;
    // Without a purchase result nothing is claimed and the window stays open. A result with an
    // empty reward list still goes on to the claim and the closing.
    if (!bought) co_return;
    std::vector<std::int64_t> ids;
    for (const auto& reward : *bought)
        if (reward) ids.push_back(reward->Id());
    // Awaited before the window closes, so the preview stays open until the rewards have been
    // shown and claimed.
    Engine::Task<> showing = self->rewardSystem->ShowAndClaim(std::move(ids));
    co_await showing;
    // No grid card carries this name, so the closing preview does not morph back into the card.
    self->itemViewModel->UpdateMorpherTarget("unused");
    Engine::Task<> closing = self->BackToPreviousWindow();
    co_await closing;
}

} // namespace Tarsk::ViewModels
