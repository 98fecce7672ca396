/*
 * Declares three matching layers of view models and views: the window, the reward inside it and
 * the single tile. Each view model computes its texts, icons or lists in its constructor and
 * offers them as observable values, which the matching view binds in CreateBindings. The window's
 * view model holds the reward for the later claim, while the two inner layers read the models they
 * are given and keep no reference to them.
 */
#pragma once
// The claim rewards window: the reward's tiles, where it came from, and the claim button that claims
// it through the reward system, opens its boosters one after the other and goes back. The reward
// sound plays when the view model is made. Rarity placeholders (boosters from content hold them) show
// as on the reward tiles.
#include <memory>
#include <string>
#include <vector>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/content/IContentSystem.h"
#include "game/rewards/IRewardItemModel.h"
#include "game/rewards/IRewardModel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskView.h"
#include "game/ui/TarskViewModel.h"
#include "game/ui/TarskWindow.h"
#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

// One tile: amount, name and icon of a reward item, fixed at construction.
class ClaimRewardItemViewModel : public TarskViewModel {
public:
    // The item is read during construction and not stored, so it need not outlive the call. The
    // icon is an asset name; the name is a lockit key that is translated at once, not the text to
    // show.
    ClaimRewardItemViewModel(std::shared_ptr<IContext> context, const IRewardItemModel& item, std::string icon,
                             std::optional<std::string> name);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& AmountText() const { return amountText; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& NameText() const { return nameText; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>>&
    Icon() const {
        return icon;
    }
    RewardItemType ItemType() const { return itemType; }

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> amountText;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> nameText;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>> icon;
    // Copied from the item, because the item itself is not kept.
    RewardItemType itemType;
};

// The list of tiles for one reward or for the contents of one booster. Both constructors go
// through List, so the two kinds of source are shown alike.
class ClaimRewardViewModel : public TarskViewModel {
public:
    using ItemList = std::vector<std::shared_ptr<ClaimRewardItemViewModel>>;

    // The reward is read here and not kept; items added to it later do not appear.
    ClaimRewardViewModel(std::shared_ptr<IContext> context, const IRewardModel& reward);
    ClaimRewardViewModel(std::shared_ptr<IContext> context, const IBoosterRewardItemModel& booster);

    // Makes a new view model on every call and does not add it to Items.
    std::shared_ptr<ClaimRewardItemViewModel> CreateViewModel(const IRewardItemModel& item) const;
    const std::shared_ptr<ZEV::MVVM::IObservableValue<ItemList>>& Items() const { return items; }

private:
    // Creates the items value, so it has to run in the constructor before a view binds to Items.
    void List(const std::vector<std::shared_ptr<IRewardItemModel>>& rewardItems);

    // Used to find a tile's icon and name key; empty when there is no context.
    std::shared_ptr<Systems::IContentSystem> contentSystem;
    std::shared_ptr<ZEV::MVVM::IObservableValue<ItemList>> items;
};

// Drives the window and owns the claim. BoosterViewModel also creates one, with a reward made from
// the booster, to show what was inside.
class ClaimRewardsViewModel : public TarskWindowViewModel<> {
public:
    // An empty reward pointer throws ArgumentNullException. The context must exist, as systems are
    // fetched from it unchecked.
    ClaimRewardsViewModel(std::shared_ptr<IContext> context, std::shared_ptr<IRewardModel> reward);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ClaimRewardViewModel>>>& Reward() const {
        return rewardViewModel;
    }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& Description() const { return description; }
    // Blocking: while the claim runs the window's context fires no other command.
    const std::shared_ptr<ZEV::Base::ICommand<>>& ClaimCommand() const { return claimCommand; }
    const std::shared_ptr<IRewardModel>& RewardModel() const { return reward; }

private:
    // The steps behind ClaimCommand. It suspends while other windows are open, so it holds its own
    // references to this view model, the context and the reward.
    Engine::Task<> ClaimSteps();

    std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ClaimRewardViewModel>>> rewardViewModel;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> description;
    std::shared_ptr<ZEV::Base::ICommand<>> claimCommand;
    // Never empty once construction has succeeded; ClaimSteps takes the id and the boosters from
    // it.
    std::shared_ptr<IRewardModel> reward;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels

namespace Tarsk::Views {

class ClaimRewardItemView : public TarskView<ViewModels::ClaimRewardItemViewModel> {
public:
    ENGINE_DECLARE_FIELDS(ClaimRewardItemView)
    Engine::Ref<Engine::TextLabel> amountText;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::Image> icon;

protected:
    void CreateBindings() override;
};

// Shows the tiles by copying one template view per item.
class ClaimRewardView : public TarskView<ViewModels::ClaimRewardViewModel> {
public:
    // The stored fields cover the template but not itemViews, which the list binding fills at run
    // time.
    ENGINE_DECLARE_FIELDS(ClaimRewardView)
    Engine::Ref<ClaimRewardItemView> itemTemplate;
    // The tiles made from the template, in the order of the items.
    std::shared_ptr<std::vector<Engine::Ref<ClaimRewardItemView>>> itemViews =
        std::make_shared<std::vector<Engine::Ref<ClaimRewardItemView>>>();

protected:
    void CreateBindings() override;
};

// The window itself; its tiles live in the nested rewardView, which gets its own view model
// through a binding.
class ClaimRewardsView : public TarskWindow<ViewModels::ClaimRewardsViewModel> {
public:
    ENGINE_DECLARE_FIELDS(ClaimRewardsView)
    Engine::Ref<ClaimRewardView> rewardView;
    Engine::Ref<TarskButton> claimButton;
    Engine::Ref<Engine::TextLabel> descriptionText;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
