/*
 * Fills the claim rewards window and carries out the claim. The window's view model turns the
 * reward into a list of tile view models, looks up the description by the reward's source and
 * plays the reward sound, all in its constructor. Pressing the button runs ClaimSteps, which
 * claims first, then shows the boosters in turn and finally goes back. A booster window opens a
 * claim rewards window of its own for its contents, so these two windows can nest.
 */
#include "game/rewards/ClaimRewardsWindow.h"

#include "core/base/AsyncDelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "game/audio/UISounds.h"
#include "game/context/ILockitSystem.h"
#include "game/rewards/BoosterWindow.h"
#include "game/rewards/IRewardSystem.h"
#include "game/rewards/RewardItemModel.h"
#include "game/rewards/RewardItemViewModelGenerator.h"
#include "game/ui/IWindowSystem.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

template <class T> using Value = ZEV::MVVM::ModifiableValue<T>;

ClaimRewardItemViewModel::ClaimRewardItemViewModel(std::shared_ptr<IContext> context, const IRewardItemModel& item,
                                                   std::string iconName, std::optional<std::string> name)
    : TarskViewModel(context), itemType(item.ItemType()) {
    // Without a context or a lockit system the name stays empty, while amount and icon are still
    // set.
    auto lockit = context ? context->Get<Systems::ILockitSystem>() : nullptr;
    amountText = std::make_shared<Value<std::string>>(RewardItemLook::AmountText(item));
    nameText = std::make_shared<Value<std::string>>(lockit ? lockit->GetLockit(name) : std::string());
    icon = std::make_shared<Value<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>>(
        std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(std::move(iconName)));
}

ClaimRewardViewModel::ClaimRewardViewModel(std::shared_ptr<IContext> context, const IRewardModel& reward)
    : TarskViewModel(context), contentSystem(context ? context->Get<Systems::IContentSystem>() : nullptr) {
    // List needs contentSystem, which the initializer list has already set by now.
    List(reward.Items());
}

ClaimRewardViewModel::ClaimRewardViewModel(std::shared_ptr<IContext> context, const IBoosterRewardItemModel& booster)
    : TarskViewModel(context), contentSystem(context ? context->Get<Systems::IContentSystem>() : nullptr) {
    List(booster.Items());
}

// Keeps the order of the items and drops empty pointers: an item, an empty pointer and another
// item give two tiles. The list is built in full before it is published as one value.
void ClaimRewardViewModel::List(const std::vector<std::shared_ptr<IRewardItemModel>>& rewardItems) {
    ItemList list;
    for (const auto& item : rewardItems)
        if (item) list.push_back(CreateViewModel(*item));
    items = std::make_shared<Value<ItemList>>(std::move(list));
}

std::shared_ptr<ClaimRewardItemViewModel> ClaimRewardViewModel::CreateViewModel(const IRewardItemModel& item) const {
    RewardItemLook look = RewardItemLook::Of(contentSystem.get(), item);
    // Icon and name key are moved out of the local look, which is not used again.
    return std::make_shared<ClaimRewardItemViewModel>(Context(), item, std::move(look.icon), std::move(look.nameKey));
}

ClaimRewardsViewModel::ClaimRewardsViewModel(std::shared_ptr<IContext> context, std::shared_ptr<IRewardModel> reward)
    : TarskWindowViewModel(context), reward(std::move(reward)) {
    // The parameter of the same name was moved from and is empty here, so the member is checked
    // and used from now on.
    if (!this->reward) throw Engine::ArgumentNullException("reward");
    rewardViewModel = std::make_shared<Value<std::shared_ptr<ClaimRewardViewModel>>>(
        std::make_shared<ClaimRewardViewModel>(Context(), *this->reward));
    claimCommand = commands.Make<std::shared_ptr<const void>>(Context(), this, &ClaimRewardsViewModel::ClaimSteps, true);
    auto content = Context()->Get<Systems::IContentSystem>();
    auto lockit = Context()->Get<Systems::ILockitSystem>();
    // A source without a description key is looked up with the empty key.
    std::string key = content ? content->GetRewardDescription(this->reward->Source()).value_or(std::string()) : std::string();
    description = std::make_shared<Value<std::string>>(lockit ? lockit->GetLockit(key) : std::string());
    if (auto audio = Context()->Get<Systems::IAudioFacade>()) audio->PlayUiEvent(Systems::UISounds::Reward);
}

// Claims the reward, opens its boosters one at a time and closes the window. Both systems are
// fetched before the claim starts, so a missing window system throws while the reward is still
// unclaimed.
Engine::Task<> ClaimRewardsViewModel::ClaimSteps() {
    // The window may go while the steps run: hold the view model and what it needs.
    std::shared_ptr<TarskWindowViewModel<>> self = shared_from_this();
    std::shared_ptr<IContext> context = Context();
    // Holds the reward whose boosters are walked through across the awaits below.
    std::shared_ptr<IRewardModel> claimed = reward;
    auto rewards = context->Get<IRewardSystem>();
    if (!rewards) throw Engine::NullReferenceException("ClaimRewardsViewModel: there is no reward system");
    auto windows = context->Get<Systems::IWindowSystem>();
    if (!windows) throw Engine::NullReferenceException("ClaimRewardsViewModel: there is no window system");
    Engine::Task<> claim = rewards->Claim(claimed->Id());
    // The boosters open after the claim has finished.
    co_await claim;
    for (const auto& booster : claimed->Boosters()) {
        auto model = std::make_shared<BoosterViewModel>(context, booster);
        Engine::Task<Engine::Ref<Views::BoosterView>> opening = windows->AddWindow<Views::BoosterView>(model);
        Engine::Ref<Views::BoosterView> window = co_await opening;
        // A booster window that did not open is passed over, and the loop goes on with the next
        // booster.
        if (!window) continue;
        Engine::Task<> closing = window->WaitForClose();
        // Waits until this booster is done. With two boosters, the second window opens after the
        // first has shown its contents and closed.
        co_await closing;
    }
    // Reached after the last booster, or straight after the claim when the reward has none.
    Engine::Task<> back = windows->BackToPreviousWindow(WindowLayer::Default);
    co_await back;
}

} // namespace Tarsk::ViewModels

namespace Tarsk::Views {

void ClaimRewardItemView::CreateBindings() {
    TarskView::CreateBindings();
    Bind().Text(amountText, viewModel->AmountText());
    Bind().Text(nameText, viewModel->NameText());
    Bind().AddressableImage(icon, viewModel->Icon());
}

void ClaimRewardView::CreateBindings() {
    TarskView::CreateBindings();
    // Makes the tiles from itemTemplate and keeps them in itemViews.
    Bind().ViewList(itemViews, viewModel->Items(), itemTemplate);
}

void ClaimRewardsView::CreateBindings() {
    TarskWindow::CreateBindings();
    // Hands the nested view its view model; that view then binds the tile list itself.
    Bind().Setupable(rewardView, viewModel->Reward());
    Bind().TarskButtonClick(claimButton, viewModel->ClaimCommand());
    Bind().Text(descriptionText, viewModel->Description());
}

} // namespace Tarsk::Views

// The stored fields of ClaimRewardsWindow's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ClaimRewardItemView, Engine::UIBehaviour, amountText, nameText, icon)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ClaimRewardView, Engine::UIBehaviour, itemTemplate)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ClaimRewardsView, TarskWindow<ViewModels::ClaimRewardsViewModel>,
                             rewardView, claimButton, descriptionText)
