#pragma once
// The main screen's lure element: the prey's name, rarity and small picture, the lure's level (fixed at
// creation), its progress fill and upgrade marker, and a badge counting the player's lures that can be
// upgraded (the lures the player had at creation). A lure whose prey the content lacks, or no lure,
// shows the lockit texts of the empty key.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/player/ILureModel.h"
#include "game/ui/SmallZombieIconViewModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::ViewModels {

class MainscreenLureViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    // NullReferenceException without a lockit system, a content system or a player.
    MainscreenLureViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Systems::ILureModel> item,
                            Command clickedCommand);

    const std::string& Name() const { return name; }
    const std::string& Rarity() const { return rarity; }
    const std::string& Level() const { return level; }
    const std::shared_ptr<SmallZombieIconViewModel>& PreyIcon() const { return preyIcon; }
    const Observable<std::string>& NotificationStateSwitch() const { return notificationStateSwitch; }
    const Observable<std::string>& UpgradeStateSwitch() const { return upgradeStateSwitch; }
    const Observable<std::string>& NotificationAmount() const { return notificationAmount; }
    const Observable<float>& AmountFill() const { return amountFill; }
    virtual const Command& Clicked() const { return clicked; }

    // The number of lures that can be upgraded.
    const Observable<int>& UpgradeCount() const { return upgradeCount; }

private:
    std::string name;
    std::string rarity;
    std::string level;
    std::shared_ptr<SmallZombieIconViewModel> preyIcon;
    Observable<int> upgradeCount;
    Observable<std::string> notificationStateSwitch;
    Observable<std::string> upgradeStateSwitch;
    Observable<std::string> notificationAmount;
    Observable<float> amountFill;
    Command clicked;
};

} // namespace Tarsk::ViewModels
