/*
 * Builds one tier card from an event, a tier and its reward and requirement lists, then keeps the
 * card's state and progress current through signals. The constructor makes the nested view models
 * and the claim command, registers the watchers and ends with a first refresh. A claim just calls
 * the event system; the card changes when a signal for its event or tier arrives and the handlers
 * read the models again. The number, points threshold, rewards and requirements are set once and
 * not refreshed by the signals.
 */
#include "metagame/screens/events/EventTierViewModel.h"

#include <utility>

#include "core/base/AsyncDelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/context/SignalWatcher.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventSystem.h"

namespace Tarsk::Code::Metagame::States::Events {

EventTierViewModel::EventTierViewModel(std::shared_ptr<IContext> context, int index, EventPtr event, TierPtr tierOfCard,
                                       const Items& bigRewardModels, const Items& smallRewardModels,
                                       std::optional<Conditions> requirementsModel,
                                       std::shared_ptr<IEventTierAnchors> progressView)
    : TarskViewModel(context), eventModel(std::move(event)), tierModel(std::move(tierOfCard)),
      progressViewModel(std::move(progressView)) {
    if (!eventModel) throw Engine::NullReferenceException("EventTierViewModel: no event");
    if (!tierModel) throw Engine::NullReferenceException("EventTierViewModel: no tier");
    eventSystem = ViewModels::Parts::Require<Systems::EventSystem>(context, "EventTierViewModel", "EventSystem");

    // The index counts from zero: index 0 reads "1".
    tier = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(Engine::ToString(index + 1));
    points = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(
        Engine::ToString(eventSystem->GetTierPoints(eventModel->Id(), tierModel->Id())));
    // A missing list and an empty one both read "false". This is worked out before the list is
    // moved into its view model below.
    const bool shown = requirementsModel && !requirementsModel->empty();
    hasRequirements = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(shown ? "true" : "false");
    bigRewards = std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<EventTierRewardsViewModel>>>(
        std::make_shared<EventTierRewardsViewModel>(context, bigRewardModels));
    smallRewards = std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<EventTierRewardsViewModel>>>(
        std::make_shared<EventTierRewardsViewModel>(context, smallRewardModels));
    requirements = std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<EventTierRequirementsViewModel>>>(
        std::make_shared<EventTierRequirementsViewModel>(context, std::move(requirementsModel)));

    // The command captures the event system and the two ids by value instead of the card, so a
    // claim does not depend on the card still being there.
    auto claiming = eventSystem;
    const std::string eventId = eventModel->Id();
    const std::string tierId = tierModel->Id();
    claimCommand = std::make_shared<ZEV::Base::AsyncDelegateCommand<std::shared_ptr<const void>>>(
        ViewModels::Parts::Gate(context),
        [claiming, eventId, tierId](std::shared_ptr<const void>) { return Claim(claiming, eventId, tierId); }, true);

    namespace Signals = Code::Signals;
    auto& signals = context->Signals();
    Register(std::make_shared<Signals::SignalWatcher<std::string>>(
        [this](const std::string& e) {
            if (IsThisEvent(e)) UpdateState();
        },
        signals.Get<Systems::EventChanged>()));
    // Both ids must match: a signal for another tier, or for a tier of another event, is dropped.
    auto tierSignal = [this](const std::string& e, const std::string& t) {
        if (!IsThisTier(e, t)) return;
        UpdateState();
        UpdateProgress();
    };
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string>>(tierSignal,
                                                                                signals.Get<Systems::EventTierClaimed>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string>>(
        tierSignal, signals.Get<Systems::EventTierCompleted>()));
    // A task of any tier moves the points, so the progress towards the next tier too.
    auto taskSignal = [this](const std::string& e, const std::string&, const std::string&) {
        if (!IsThisEvent(e)) return;
        UpdateState();
        UpdateProgress();
    };
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string, std::string>>(
        taskSignal, signals.Get<Systems::EventTaskCompleted>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string, std::string>>(
        taskSignal, signals.Get<Systems::EventTaskClaimed>()));

    // tierState, progress and showProgress already exist from their member initialisers, so both
    // updates can write to them.
    UpdateProgress();
    UpdateState();
}

// The parameters are taken by value so that the coroutine keeps its own copies. Nothing is
// awaited: the task finishes with the call to ClaimTier.
Engine::Task<> EventTierViewModel::Claim(std::shared_ptr<Systems::EventSystem> eventSystem, std::string eventId,
                                         std::string tierId) {
    eventSystem->ClaimTier(eventId, tierId);
    co_return;
}

void EventTierViewModel::SetTierAnchor(Engine::Ref<Engine::Transform> position) {
    if (progressViewModel) progressViewModel->SetTierAnchor(eventModel->Id(), tierModel->Id(), std::move(position));
}

// The first match wins, in the order claimed, completed, ended. A completed but unclaimed tier of
// an ended event therefore still reads "readyToClaim"; "unreachedEnded" is left for tiers that are
// not completed.
void EventTierViewModel::UpdateState() {
    const char* state = StateUnreached;
    if (tierModel->IsClaimed)
        state = StateClaimed;
    else if (tierModel->IsCompleted())
        state = StateReadyToClaim;
    else if (eventModel->HasEnded())
        state = StateUnreachedEnded;
    tierState->Setup(state);
}

// The progress value is written even when there is no next tier; showProgress then reads "false".
void EventTierViewModel::UpdateProgress() {
    progress->Setup(Systems::EventSystem::GetNextTierProgress(eventModel, tierModel));
    showProgress->Setup(Systems::EventSystem::NextTierExists(eventModel, tierModel) ? ProgressStateTrue
                                                                                    : ProgressStateFalse);
}

} // namespace Tarsk::Code::Metagame::States::Events
