/*
 * Publishes the widget as separate observable values and one command. The value objects are
 * created with the view model and afterwards only their content changes, through Setup, so a
 * binding made once stays attached. UpdateWidget writes the event values and calls UpdateLock and
 * UpdateTimer; the signal handlers and the clock lead into these methods.
 */
#pragma once
// The main screen's events widget: the event system's top event with its position among the events,
// its icon, tier progress, name, time left or time to its start and lock state, and the count of
// things to claim over all events. It follows the event signals while it is on and the clock's
// SecondPassed for the timers; without events the event texts keep what they showed.
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/player/EventModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::Systems {
class EventSystem;
class ILockitSystem;
} // namespace Tarsk::Systems

namespace Tarsk::ViewModels {

class MainScreenEventsHubViewModel : public TarskViewModel {
public:
    template <class T> using Value = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using EventPtr = std::shared_ptr<Systems::EventModel>;

    // State names of the widget's switches and the keys of its texts.
    static constexpr const char* StateNone = "none";
    // The widget states must match the names the template gives the MainState switch, "none",
    // "single" and "few"; renaming one means changing both places.
    static constexpr const char* StateSingle = "single";
    static constexpr const char* StateFew = "few";
    // The lock states are capitalised, unlike the widget states: LockNone is "None" while
    // StateNone is "none", so the two are not interchangeable.
    static constexpr const char* LockLocked = "Locked";
    static constexpr const char* LockOpen = "Open";
    static constexpr const char* LockEnded = "Ended";
    static constexpr const char* LockNone = "None";
    static constexpr const char* SwitchOn = "On";
    static constexpr const char* SwitchOff = "Off";
    static constexpr const char* True = "true";
    static constexpr const char* False = "false";
    // Keys passed to the lockit system, which returns the text to show.
    static constexpr const char* EventEndedKey = "event_ended";
    static constexpr const char* EventBeginsKey = "event_begins";
    static constexpr const char* NoLockitKey = "no-lockit";

    // NullReferenceException without an event system or a lockit system.
    MainScreenEventsHubViewModel(std::shared_ptr<IContext> context, Command clicked);

    const Command& Clicked() const { return clicked; }
    // The accessors return references to the shared pointers held here. The values behind them are
    // not const, so a holder could call Setup too, but a later update would write over that.
    const Value<std::string>& CtaCounterText() const { return ctaCounterText; }
    const Value<std::string>& LockedSwitchState() const { return lockedSwitchState; }
    const Value<std::string>& WidgetState() const { return widgetState; }
    const Value<std::string>& ProgressVisibilityState() const { return progressVisibilityState; }
    const Value<std::string>& NotificationStateSwitch() const { return notificationStateSwitch; }
    const Value<std::string>& EventPositionText() const { return eventPositionText; }
    const Value<SpriteSource>& EventIcon() const { return eventIcon; }
    const Value<float>& EventProgress() const { return eventProgressBar; }
    const Value<std::string>& EventProgressText() const { return eventProgressText; }
    const Value<std::string>& EventTimeLeftText() const { return eventTimeLeftText; }
    const Value<std::string>& EventLabel() const { return eventLabel; }
    const Value<std::string>& NotificationText() const { return notificationText; }
    const Value<std::string>& AvailableInTimeText() const { return availableInTimeText; }

    // Takes no arguments because it reads the event system's present state; repeating it with
    // nothing changed sets the same values again.
    void UpdateWidget();
    void UpdateLock();
    void UpdateTimer();
    // Static, so the result rests on the arguments alone: 4 events with 1 claimable item give
    // "few", with 0 they give "single".
    static std::string GetWidgetState(std::int32_t eventsAmount, std::int32_t ctaAmount);
    static std::string GetLockState(const EventPtr& eventModel);

    // The first three handlers ignore their ids and update the whole widget; OnEventChanged
    // compares its id with the top event's.
    void OnEventTaskCompleted(const std::string& eventId, const std::string& tierId, const std::string& taskId);
    void OnEventTierCompleted(const std::string& eventId, const std::string& tierId);
    void OnEventEnded(const std::string& eventId);
    void OnEventChanged(const std::string& eventId);

protected:
    // The base class is switched on first, then the whole widget is brought up to date.
    void OnSwitchOn() override;

private:
    Command clicked;
    Value<std::string> ctaCounterText = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    // Starts as "Open" and is left so by UpdateWidget until there is a top event, since it returns
    // before UpdateLock without one.
    Value<std::string> lockedSwitchState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(LockOpen);
    Value<std::string> widgetState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    // Turns "true" for a top event with a score above 0; a score of 0 gives "false".
    Value<std::string> progressVisibilityState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(False);
    Value<std::string> notificationStateSwitch = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<std::string> eventPositionText = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<SpriteSource> eventIcon = std::make_shared<ZEV::MVVM::ModifiableValue<SpriteSource>>();
    Value<float> eventProgressBar = std::make_shared<ZEV::MVVM::ModifiableValue<float>>(0.0f);
    Value<std::string> eventProgressText = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<std::string> eventTimeLeftText = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<std::string> eventLabel = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<std::string> notificationText = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<std::string> availableInTimeText = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    // Set in the constructor and not null from then on; shared ownership keeps both systems alive
    // as long as this view model.
    std::shared_ptr<Systems::EventSystem> eventSystem;
    std::shared_ptr<Systems::ILockitSystem> lockitSystem;
    // The top event as of the last UpdateWidget, null if there was none. UpdateLock, UpdateTimer
    // and OnEventChanged ask the event system instead.
    EventPtr topEvent;
};

} // namespace Tarsk::ViewModels
