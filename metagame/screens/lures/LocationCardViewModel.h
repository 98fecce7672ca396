#pragma once
// One hunting location's card: icon, name, unlocked and total lures with their fill, the lock state
// and whether it is the selected location. Every value but the selection is taken once, at
// construction; a tap on an unlocked card selects its location.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/content/IContentSystem.h"
#include "game/player/LocationModel.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/systems/ILocationSystem.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class LocationCardViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using LocationPtr = std::shared_ptr<Model::LocationModel>;
    using Selection = std::shared_ptr<ZEV::MVVM::ModifiableValue<LocationPtr>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;

    // NullReferenceException without a model, a selection, or the location, content or lockit system.
    LocationCardViewModel(std::shared_ptr<IContext> context, LocationPtr model, Selection selectedLocation);

    const LocationPtr& Model() const { return model; }
    const Observable<SpriteSource>& Icon() const { return icon; }
    const Observable<std::string>& Name() const { return name; }
    const Observable<std::string>& Amount() const { return amount; }
    void SetAmount(Observable<std::string> value) { amount = std::move(value); }
    const Observable<float>& Progress() const { return progress; }
    void SetProgress(Observable<float> value) { progress = std::move(value); }
    const Observable<std::string>& Level() const { return level; }
    const Observable<std::string>& SelectedSwitchState() const { return selectedSwitchState; }
    const Observable<std::string>& LockedSwitchState() const { return lockedSwitchState; }
    const Observable<std::string>& NotificationSwitchState() const { return notificationSwitchState; }
    const Observable<std::string>& NotificationAmount() const { return notificationAmount; }
    const Observable<std::string>& MaxProgressSwitchState() const { return maxProgressSwitchState; }
    // Fired with the card's LocationModel.
    const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clickedCommand; }

protected:
    // Open to derived cards, which put observables of their own in their place.
    Observable<std::string> selectedSwitchState;
    Observable<std::string> lockedSwitchState;
    Observable<std::string> notificationSwitchState;
    Observable<std::string> notificationAmount;
    Observable<std::string> maxProgressSwitchState;

    const std::shared_ptr<Systems::ILocationSystem>& LocationSystem() const { return locationSystem; }

private:
    void OnClicked(LocationPtr argument);

    LocationPtr model;
    Observable<SpriteSource> icon;
    Observable<std::string> name;
    Observable<std::string> amount;
    Observable<float> progress;
    Observable<std::string> level;
    std::shared_ptr<ZEV::Base::ICommand<>> clickedCommand;
    Selection selectedLocation;
    std::shared_ptr<Systems::ILocationSystem> locationSystem;
    std::shared_ptr<Systems::IContentSystem> contentSystem;
};

} // namespace Tarsk::ViewModels
