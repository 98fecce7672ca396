#pragma once
// One card of an event's tier strip: the tier's number and points threshold, its big reward and its
// small rewards, the requirements of the next tier, the progress towards the next tier and the
// tier's state. The claim goes to the event system, which answers with the signals the card follows
// while it is on.
#include <memory>
#include <optional>
#include <string>

#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/player/EventModel.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/screens/events/EventTierRequirementsViewModel.h"
#include "metagame/screens/events/EventTierRewardsViewModel.h"
#include "metagame/screens/events/IEventTierAnchors.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Code::Metagame::States::Events {

class EventTierViewModel : public ViewModels::TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    using EventPtr = std::shared_ptr<Systems::EventModel>;
    using TierPtr = std::shared_ptr<Systems::EventTierModel>;
    using Items = EventTierRewardsViewModel::Items;
    using Conditions = EventTierRequirementsViewModel::Conditions;

    static constexpr const char* ProgressStateTrue = "true";
    static constexpr const char* ProgressStateFalse = "false";
    static constexpr const char* StateClaimed = "claimed";
    static constexpr const char* StateReadyToClaim = "readyToClaim";
    static constexpr const char* StateUnreachedEnded = "unreachedEnded";
    static constexpr const char* StateUnreached = "unreached";

    // NullReferenceException without an event, a tier or an event system. The progress view may be none.
    EventTierViewModel(std::shared_ptr<IContext> context, int index, EventPtr eventModel, TierPtr tierModel,
                       const Items& bigRewardModels, const Items& smallRewardModels,
                       std::optional<Conditions> requirementsModel, std::shared_ptr<IEventTierAnchors> progressViewModel);

    const Observable<std::string>& Tier() const { return tier; }
    const Observable<std::string>& Points() const { return points; }
    const Observable<std::string>& HasRequirements() const { return hasRequirements; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& ClaimCommand() const { return claimCommand; }
    const Observable<float>& Progress() const { return progress; }
    const Observable<std::string>& ShowProgress() const { return showProgress; }
    const Observable<std::shared_ptr<EventTierRewardsViewModel>>& BigRewards() const { return bigRewards; }
    const Observable<std::shared_ptr<EventTierRewardsViewModel>>& SmallRewards() const { return smallRewards; }
    const Observable<std::shared_ptr<EventTierRequirementsViewModel>>& Requirements() const { return requirements; }
    const Observable<std::string>& TierState() const { return tierState; }
    const TierPtr& TierModel() const { return tierModel; }

    // Hands the card's marker to the progress view.
    void SetTierAnchor(Engine::Ref<Engine::Transform> position);
    void UpdateState();
    void UpdateProgress();

private:
    static Engine::Task<> Claim(std::shared_ptr<Systems::EventSystem> eventSystem, std::string eventId,
                                std::string tierId);
    bool IsThisEvent(const std::string& eventId) const { return eventId == eventModel->Id(); }
    bool IsThisTier(const std::string& eventId, const std::string& tierId) const {
        return IsThisEvent(eventId) && tierId == tierModel->Id();
    }

    Observable<std::string> tier;
    Observable<std::string> points;
    Observable<std::string> hasRequirements;
    std::shared_ptr<ZEV::Base::ICommand<>> claimCommand;
    Observable<float> progress = std::make_shared<ZEV::MVVM::ModifiableValue<float>>(0.0f);
    Observable<std::string> showProgress = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(ProgressStateFalse);
    Observable<std::shared_ptr<EventTierRewardsViewModel>> bigRewards;
    Observable<std::shared_ptr<EventTierRewardsViewModel>> smallRewards;
    Observable<std::shared_ptr<EventTierRequirementsViewModel>> requirements;
    Observable<std::string> tierState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    std::shared_ptr<Systems::EventSystem> eventSystem;
    EventPtr eventModel;
    TierPtr tierModel;
    std::shared_ptr<IEventTierAnchors> progressViewModel;
};

} // namespace Tarsk::Code::Metagame::States::Events
