#pragma once
// The tasks view of the events hub: one row per task of the selected event's current tier (its
// first tier not yet claimed), the time left to play (or to claim once the event has ended) and a
// header state telling whether the tier's requirements must be met first, rewards wait to be
// claimed, or everything is done. The rows are rebuilt when the selection changes and when the
// selected event's tiers change; without a selected event the handlers do nothing.
#include <memory>
#include <string>
#include <vector>

#include "game/player/EventModel.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/screens/events/EventTaskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class EventTasksViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    using EventPtr = std::shared_ptr<Systems::EventModel>;
    using Selection = std::shared_ptr<ZEV::MVVM::IObservableValue<EventPtr>>;
    using Rows = std::vector<std::shared_ptr<EventTaskViewModel>>;

    static constexpr const char* StateMeetRequirements = "meetRequirements";
    static constexpr const char* StateClaimRewards = "claimRewards";
    static constexpr const char* StateCongratulations = "congratulations";
    static constexpr const char* StateNone = "none";
    static constexpr const char* MeetRequirementsKey = "events_tasks_meet_requirements_for_x";

    // NullReferenceException without a selection, an event system or a lockit system.
    EventTasksViewModel(std::shared_ptr<IContext> context, Selection selectedEvent);

    const Observable<Rows>& Tasks() const { return tasks; }
    const Observable<std::string>& RequirementText() const { return requirementText; }
    const Observable<std::string>& TimeRemaining() const { return timeRemaining; }
    const Observable<std::string>& TasksSwitchState() const { return tasksSwitchState; }

    void OnSelectedChanged(const EventPtr& selectedEventModel);
    void UpdateTimer();
    void UpdateState();
    void HandleEventChanged(const std::string& eventId);
    void HandleEventTierChanged(const std::string& eventId, const std::string& tierId);

private:
    Observable<Rows> tasks = std::make_shared<ZEV::MVVM::ModifiableValue<Rows>>();
    Observable<std::string> requirementText = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Observable<std::string> timeRemaining = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Observable<std::string> tasksSwitchState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    std::shared_ptr<Systems::EventSystem> eventSystem;
    std::shared_ptr<Systems::ILockitSystem> lockitSystem;
    Selection selectedEvent;
};

} // namespace Tarsk::ViewModels
