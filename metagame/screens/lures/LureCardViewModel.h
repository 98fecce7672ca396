#pragma once
// A lure's card: portrait, name, level, rarity with its colour, the copies owned towards the next
// level, the upgrade price and experience reward, the upgrade button and the "new" and "equipped"
// marks. The selection is shared with the list the card is in; the upgrade and selected states are
// shown on the selected card only. A derived card reacts to taps by overriding OnClicked.
#include <memory>
#include <string>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/audio/IAudioFacade.h"
#include "game/content/IContentSystem.h"
#include "game/content/PreyContentModel.h"
#include "game/player/ILureModel.h"
#include "game/player/LureUpgradeAvailability.h"
#include "game/rewards/PriceViews.h"
#include "game/ui/ProgressViewModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class LureCardViewModel : public TarskViewModel, public std::enable_shared_from_this<LureCardViewModel> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using LurePtr = std::shared_ptr<Systems::ILureModel>;
    using Selection = std::shared_ptr<ZEV::MVVM::ModifiableValue<LurePtr>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;
    using PreyContent = Systems::IContentSystem::Shared<Content::Model::Animals::PreyContentModel>;

    // Without a selection the card keeps one of its own, holding nothing. NullReferenceException
    // without a lure, or the lure, content, lockit or player system (or no player).
    LureCardViewModel(std::shared_ptr<IContext> context, LurePtr pointedItem, Selection selectedLure = {});

    const LurePtr& Item() const { return item; }
    const Observable<std::string>& Name() const { return name; }
    const Observable<std::shared_ptr<ZEV::MVVM::ProgressViewModel>>& AmountFill() const { return amountFill; }
    const Observable<std::string>& Level() const { return level; }
    const Observable<std::string>& Rarity() const { return rarity; }
    const Observable<SpriteSource>& Icon() const { return icon; }
    const Observable<SpriteSource>& TypeIcon() const { return typeIcon; }
    const Observable<std::string>& NewStateSwitch() const { return newStateSwitch; }
    const Observable<std::string>& EquippedStateSwitch() const { return equippedStateSwitch; }
    const Observable<std::string>& UpgradeStateSwitch() const { return upgradeStateSwitch; }
    const Observable<bool>& CanUpgrade() const { return canUpgrade; }
    const Observable<std::shared_ptr<SinglePriceViewModel>>& UpgradeCost() const { return upgradeCost; }
    const Observable<std::string>& UpgradeXpReward() const { return upgradeXpReward; }
    const Observable<std::string>& ColorStateSwitch() const { return colorStateSwitch; }
    virtual const Command& Clicked() const { return clicked; }
    virtual const Command& UpgradeCommand() const { return upgradeCommand; }
    virtual const Command& ShowTooltipCommand() const { return showTooltipCommand; }
    const Selection& SelectedLure() const { return selectedLure; }

    // Raised after a finished upgrade, never after a failed one.
    Engine::Event<> OnCardUpgrade;

    // The upgrade state name of the lure's availability; the selected card shows "Upgrade" and
    // "NoMoney" where the others show "ReadyToUpgrade".
    std::string GetState() const;
    // "common" .. "legendary"; ArgumentOutOfRangeException "Wrong rarity: {0}" for any other value.
    static std::string GetColorState(const Content::Model::Animals::PreyContentModel& prey);
    // The rarity's value name ("MYTHIC"), the key of its text.
    static std::string GetRarityKey(Content::Model::Animals::Rarity rarity);
    // The level's copies needed for the next one; 0 at the last level, past it and without the prey.
    static int NextLevelAmount(const Systems::IContentSystem& content, const PreyContent& prey, int level);

    Engine::Task<> Upgrade();

protected:
    virtual void OnClicked() {}

    const std::shared_ptr<Systems::IContentSystem>& ContentSystem() const { return contentSystem; }

private:
    LurePtr item;
    Observable<std::string> name;
    Observable<std::shared_ptr<ZEV::MVVM::ProgressViewModel>> amountFill;
    Observable<std::string> level;
    Observable<std::string> rarity;
    Observable<SpriteSource> icon;
    Observable<SpriteSource> typeIcon;
    Observable<std::string> newStateSwitch;
    Observable<std::string> equippedStateSwitch;
    Observable<std::string> upgradeStateSwitch;
    Observable<bool> canUpgrade;
    Observable<std::shared_ptr<SinglePriceViewModel>> upgradeCost;
    Observable<std::string> upgradeXpReward;
    Observable<std::string> colorStateSwitch;
    Command clicked;
    Command upgradeCommand;
    Command showTooltipCommand;
    std::shared_ptr<Systems::IContentSystem> contentSystem;
    Selection selectedLure;
    Observable<Systems::LureUpgradeAvailability> upgrade;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    // Read by an upgrade still running when the card goes.
    std::shared_ptr<int> life = std::make_shared<int>(0);
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
