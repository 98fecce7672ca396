#pragma once
// The main screen's weapon panel: the equipped weapon's picture, name and location, how many of its
// traits are unlocked, and the notice of weapons with a trait the player can afford to unlock. The
// values are taken once: the main screen makes a new panel when the equipped weapon changes.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/player/IWeaponModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class MainscreenWeaponViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;

    static constexpr const char* SwitchOn = "On";
    static constexpr const char* SwitchOff = "Off";

    // NullReferenceException without a weapon, a player, a content, lockit, location or weapon system.
    MainscreenWeaponViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::IWeaponModel> weapon,
                              Command clicked);

    const Observable<SpriteSource>& WeaponIcon() const { return weaponIcon; }
    const Observable<std::string>& WeaponName() const { return weaponName; }
    const Observable<std::string>& LocationName() const { return locationName; }
    const Observable<std::string>& TraitsUnlocked() const { return traitsUnlocked; }
    const Observable<float>& TraitsUnlockedProgress() const { return traitsUnlockedProgress; }
    const Observable<std::string>& NotificationStateSwitch() const { return notificationStateSwitch; }
    const Observable<std::string>& NotificationAmount() const { return notificationAmount; }
    const Observable<std::string>& UpgradeStateSwitch() const { return upgradeStateSwitch; }
    virtual const Command& ClickedCommand() const { return clickedCommand; }

private:
    Observable<SpriteSource> weaponIcon;
    Observable<std::string> weaponName;
    Observable<std::string> locationName;
    Observable<std::string> traitsUnlocked;
    Observable<float> traitsUnlockedProgress;
    Observable<std::string> notificationStateSwitch;
    Observable<std::string> notificationAmount;
    Observable<std::string> upgradeStateSwitch;
    Command clickedCommand;
};

} // namespace Tarsk::ViewModels
