/*
 * Prepares everything a shop item's card displays and opens the item's preview when a grid card is
 * clicked. Texts, pictures and the size state are computed once in the constructor, while the
 * timer, limit text and disabled state are watched on the item. Opening runs from OnClicked
 * through OpenPreview to ShowPreview, which share two values: the morph target name and the
 * in-preview flag that drives the card's alpha. Both are put back when the preview closes or fails
 * to open.
 */
#include "metagame/screens/shop/ShopItemViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/rewards/RewardItemModel.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/shop/ShopItemPreviewView.h"
#include "metagame/screens/shop/ShopItemPreviewViewModel.h"
#include "metagame/screens/shop/ShopParts.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

using Content::Model::Shop::ShopCategory;
using Content::Model::Shop::ShopItemSize;
using ShopParts::OnOff;

constexpr const char* previewTargetName = "detail_item";

// The item's preview window, opened over the shop; the card stays hidden while it is open. Holds what
// it touches, so a card that goes while the preview is open is not read.
Engine::Task<> ShowPreview(std::shared_ptr<Systems::IWindowSystem> windows, std::shared_ptr<ShopItemPreviewViewModel> model,
                           std::shared_ptr<ZEV::MVVM::ModifiableValue<bool>> isInPreview,
                           std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> targetName) {
    // Kept instead of handled in place, so that one clean-up below serves success and failure
    // alike before the error is passed on.
    std::exception_ptr failure;
    try {
        Engine::Task<Engine::Ref<Views::ShopItemPreviewView>> opening =
            windows->OverlayWindow<Views::ShopItemPreviewView>(std::move(model));
        Engine::Ref<Views::ShopItemPreviewView> view = co_await opening;
        // Set only after the window has opened, so the card stays visible while the opening is
        // awaited.
        isInPreview->Setup(true);
        if (view) {
            Engine::Task<> closing = view->WaitForClose();
            co_await closing;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // A preview that failed to open leaves the card as it was before.
    isInPreview->Setup(false);
    // Gives the name up, so that the next card opened can be the only one in the grid that carries
    // it.
    targetName->Setup(std::string());
    if (failure) std::rethrow_exception(failure);
}

} // namespace

// A preview copy starts with the shared morph name already set, while a grid card starts with an
// empty one and takes the name only when it opens its preview.
ShopItemViewModel::ShopItemViewModel(std::shared_ptr<IContext> context, ItemPtr model, bool isPreview, bool hasInnerItems)
    : TarskViewModel(context),
      morpherTargetName(std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(isPreview ? previewTargetName : "")),
      preview(isPreview), item(std::move(model)),
      lockitSystem(context ? context->Get<Systems::ILockitSystem>() : nullptr),
      windowSystem(context ? context->Get<Systems::IWindowSystem>() : nullptr),
      audioFacade(context ? context->Get<Systems::IAudioFacade>() : nullptr) {
    if (!item) throw Engine::NullReferenceException("ShopItemViewModel: no item");
    // With inner items the size is not converted at all, so the range check in
    // ItemSizeToStateSwitch applies only to the other cards.
    size = hasInnerItems ? "PREVIEW" : ItemSizeToStateSwitch(item->Size());
    price = std::make_shared<ComplexPriceViewModel>(context, item->Price());
    priceStateSwitch = OnOff(!preview);
    image = std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(item->Image());
    heroImage = std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(item->HeroImage());
    heroImageStateSwitch = OnOff(!item->HeroImage().empty());
    discountValue = ShopParts::ReplaceX(ShopParts::Localised(lockitSystem, "discount"), item->Discount());
    discountStateSwitch = OnOff(item->Discount() > 0);
    title = ShopParts::Localised(lockitSystem, item->TitleId());
    const int amount = GetAmount(*item);
    // The badge is for quantities: an amount of 1 gives "off", 2 or more gives "on".
    amountStateSwitch = OnOff(amount > 1);
    amountText = ShopParts::ReplaceX(ShopParts::Localised(lockitSystem, AmountTextId(item->Category())), amount);
    limitStateSwitch = OnOff(item->Limit() > 0);

    timer = WatchModel(
        [](const ItemPtr& shopItem) -> TimePoint {
            // The renewal time wins when both are set, so an item that renews and also expires
            // counts down to its renewal.
            const auto& time = shopItem->RenewTime() ? shopItem->RenewTime() : shopItem->ExpirationTime();
            return time ? std::make_shared<Code::TimePointModel>(*time) : nullptr;
        },
        item);
    timerStateSwitch = Watch([](const TimePoint& time) { return OnOff(time != nullptr); }, timer);
    // The preview's copy stays "on" even if the item stops being visible in the shop while the
    // window is open.
    itemStateSwitch =
        WatchModel([isPreview](const ItemPtr& shopItem) { return OnOff(isPreview || shopItem->IsVisible()); }, item);
    // ShowPreview flips the flag, and this turns it into 0 while the preview is open and 1
    // otherwise.
    alpha = Watch([](const bool& hidden) { return hidden ? 0.0f : 1.0f; }, isInPreview);
    remainingLimitText = WatchModel(
        [](const ItemPtr& shopItem) { return Engine::Format("{0}/{1}", shopItem->RemainingLimit(), shopItem->Limit()); },
        item);
    disabledStateSwitch = WatchModel([](const ItemPtr& shopItem) { return OnOff(!shopItem->IsAvailableToBuy()); }, item);

    clicked = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        Parts::Gate(Context()), [this](const std::shared_ptr<const void>& argument) { OnClicked(argument); });
}

void ShopItemViewModel::OnClicked(const std::shared_ptr<const void>&) {
    if (preview) {
        if (audioFacade) audioFacade->PlayUiEvent(101);
        return;
    }
    // A click has no caller to wait for the result, so the task is left to run by itself.
    OpenPreview().Forget();
}

Engine::Task<> ShopItemViewModel::OpenPreview() {
    // Handed back as a failed task rather than thrown, so a caller meets every failure of this
    // method in the same way.
    if (!windowSystem)
        return Engine::Task<>::FromException(
            std::make_exception_ptr(Engine::NullReferenceException("ShopItemViewModel: there is no IWindowSystem")));
    if (audioFacade) audioFacade->PlayUiEvent(1);
    // Must come before the window opens, because the transition pairs the two cards by this name.
    UpdateMorpherTarget(previewTargetName);
    std::shared_ptr<ShopItemPreviewViewModel> model;
    // Building the model throws when the shop or reward system is absent; the name is then
    // cleared, as ShowPreview never runs to do it.
    try {
        model = std::make_shared<ShopItemPreviewViewModel>(Context(), item);
    } catch (...) {
        UpdateMorpherTarget(std::string());
        return Engine::Task<>::FromException(std::current_exception());
    }
    return ShowPreview(windowSystem, std::move(model), isInPreview, morpherTargetName);
}

std::string ShopItemViewModel::ItemSizeToStateSwitch(ShopItemSize value) {
    // Indexed by the enum's numeric value, so the order here must match the enum: 0 gives
    // "SIZE_1_X_1", 4 gives "SIZE_3_X_2", and 5 throws. A new size needs both an entry and a wider
    // check.
    static constexpr const char* states[] = {"SIZE_1_X_1", "SIZE_1_X_2", "SIZE_2_X_1", "SIZE_2_X_2", "SIZE_3_X_2"};
    const int index = static_cast<int>(value);
    if (index < 0 || index > 4) throw Engine::ArgumentException(Engine::Format("Wrong size: {0}", index));
    return states[index];
}

std::string ShopItemViewModel::AmountTextId(ShopCategory category) {
    switch (category) {
    case ShopCategory::OFFERS:
    case ShopCategory::BUNDLES:
    case ShopCategory::LURES:
        return "shopItemAmount";
    default:
        return "shopSimpleItemAmount";
    }
}

int ShopItemViewModel::GetAmount(const Model::ShopItemModel& model) {
    const std::shared_ptr<IRewardModel>& reward = model.Reward();
    if (!reward) return 1;
    const IRewardModel::Items_t rewardItems = reward->Items();
    const auto boosters = reward->Boosters();
    // Tested first so that a lure counts cards, not entries: one booster with 3 entries and a
    // total card count of 12 gives 12, where the later rule would give 3.
    if (model.Category() == ShopCategory::LURES && boosters.size() == 1 && boosters.front())
        return boosters.front()->TotalCardCount();
    // Several items count as entries, whatever their own amounts: two items of 50 each give 2.
    if (rewardItems.size() > 1) return static_cast<int>(rewardItems.size());
    if (boosters.size() == 1 && boosters.front()) return static_cast<int>(boosters.front()->Items().size());
    // No item, a null item, or several boosters without any item fall back to 1, which keeps the
    // badge off.
    if (rewardItems.size() != 1 || !rewardItems.front()) return 1;
    // A single reward shows its own quantity, so one item with an amount of 50 gives 50.
    return rewardItems.front()->Amount().Value();
}

} // namespace Tarsk::ViewModels
