#pragma once
// One event's thumbnail in the events hub's list: its icon and name, the time left (or the time until
// it opens), the claimed tiers, the current tier's progress, the claimable items and the state names
// of its switches. A tap selects the event unless it is locked.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/player/EventModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::Systems {
class EventSystem;
class ILockitSystem;
} // namespace Tarsk::Systems

namespace Tarsk::ViewModels {

class EventThumbnailViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    using EventPtr = std::shared_ptr<Systems::EventModel>;
    using Selection = std::shared_ptr<ZEV::MVVM::ModifiableValue<EventPtr>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;

    static constexpr const char* AvailableInKey = "events_available_in_x";
    static constexpr const char* EndedKey = "event_ended";

    // NullReferenceException without a model, a selection, an event system or a lockit system.
    EventThumbnailViewModel(std::shared_ptr<IContext> context, EventPtr model, Selection selected);

    const EventPtr& Model() const { return model; }
    const Observable<SpriteSource>& Icon() const { return icon; }
    const Observable<std::string>& Name() const { return name; }
    const Observable<std::string>& TimeRemaining() const { return timeRemaining; }
    const Observable<std::string>& TimeAvailable() const { return timeAvailable; }
    const Observable<std::string>& Amount() const { return amount; }
    const Observable<float>& Progress() const { return progress; }
    const Observable<std::string>& Notification() const { return notification; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& SelectedSwitchState() const {
        return selectedSwitchState;
    }
    const Observable<std::string>& LockedSwitchState() const { return lockedSwitchState; }
    const Observable<std::string>& ClaimedSwitchState() const { return claimedSwitchState; }
    const Observable<std::string>& NotificationSwitchState() const { return notificationSwitchState; }
    const std::shared_ptr<ZEV::Base::ICommand<EventPtr>>& Clicked() const { return clicked; }

    void UpdateTimer();
    void UpdateProgress();
    void UpdateState();
    void UpdateNotification();
    // The argument is not read: the thumbnail selects its own event.
    void OnClick(const EventPtr& argument);

private:
    template <class T> static Observable<T> Make(T value = T()) {
        return std::make_shared<ZEV::MVVM::ModifiableValue<T>>(std::move(value));
    }
    bool IsMine(const std::string& eventId) const { return eventId == model->Id(); }

    EventPtr model;
    Selection selected;
    std::shared_ptr<Systems::EventSystem> eventSystem;
    std::shared_ptr<Systems::ILockitSystem> lockitSystem;
    Observable<SpriteSource> icon = Make<SpriteSource>();
    Observable<std::string> name = Make<std::string>();
    Observable<std::string> timeRemaining = Make<std::string>();
    Observable<std::string> timeAvailable = Make<std::string>();
    Observable<std::string> amount = Make<std::string>();
    Observable<float> progress = Make<float>(0.0f);
    Observable<std::string> notification = Make<std::string>();
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> selectedSwitchState;
    Observable<std::string> lockedSwitchState = Make<std::string>();
    Observable<std::string> claimedSwitchState = Make<std::string>();
    Observable<std::string> notificationSwitchState = Make<std::string>();
    std::shared_ptr<ZEV::Base::ICommand<EventPtr>> clicked;
};

} // namespace Tarsk::ViewModels
