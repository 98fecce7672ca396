/*
 * Turns an event's tiers into card view models in one pass while being constructed, then publishes
 * them as a single list value. Each card is given its rewards from the event content, the shared
 * event and anchors, and whatever the following tier still demands. Tier order matters, because a
 * card's index is also used to find its successor.
 */
#include "metagame/screens/events/EventTiersViewModel.h"

#include <utility>

#include "engine/base/Exceptions.h"
#include "game/rewards/RewardItemGenerator.h"
#include "metagame/systems/events/EventSystem.h"

namespace Tarsk::Code::Metagame::States::Events {

EventTiersViewModel::EventTiersViewModel(std::shared_ptr<IContext> context, EventTierViewModel::EventPtr event,
                                         ContentPtr content, std::shared_ptr<Systems::EventSystem> events,
                                         std::shared_ptr<IEventTierAnchors> progressView)
    : TarskViewModel(std::move(context)), eventModel(std::move(event)), contentModel(std::move(content)),
      eventSystem(std::move(events)), eventProgressViewModel(std::move(progressView)) {
    // Tested before the cards are made, since GetNextTierRequirements uses the event system
    // without a check of its own.
    if (!eventSystem) throw Engine::NullReferenceException("EventTiersViewModel: there is no EventSystem");
    if (!eventModel) {
        viewModels->Setup(std::nullopt);
        return;
    }
    if (eventModel->Tiers().empty()) return;
    Cards cards;
    const auto& tiers = eventModel->Tiers();
    for (std::size_t i = 0; i < tiers.size(); ++i)
        cards.push_back(CreateViewModel(tiers[i], static_cast<int>(i)));
    viewModels->Setup(std::move(cards));
}

std::shared_ptr<EventTierViewModel> EventTiersViewModel::CreateViewModel(const EventTierViewModel::TierPtr& tier,
                                                                         int index) const {
    EventTierViewModel::Items rewards;
    // A tier without a reward record still gets its card, with both reward lists empty.
    auto record = Systems::EventSystem::GetTierRewards(contentModel, tier->ContentId());
    if (record && record->reward) rewards = RewardItemGenerator::FromItemPackContent(&*record->reward);

    EventTierViewModel::Items big;
    EventTierViewModel::Items small;
    // The first reward becomes the big one and the rest small: A, B, C gives big {A} and small {B,
    // C}. A prestige tier passes both lists empty, even when it has rewards.
    if (!tier->IsPrestige() && !rewards.empty()) {
        big.push_back(rewards.front());
        small.assign(rewards.begin() + 1, rewards.end());
    }
    return std::make_shared<EventTierViewModel>(Context(), index, eventModel, tier, big, small,
                                                GetNextTierRequirements(index), eventProgressViewModel);
}

std::optional<EventTierViewModel::Conditions> EventTiersViewModel::GetNextTierRequirements(int index) const {
    const auto& tiers = eventModel->Tiers();
    const std::size_t next = static_cast<std::size_t>(index) + 1;
    // The negative test is needed as well as the size test: index -1 would wrap round to next = 0
    // and pick the first tier. With three tiers, index 2 gives next = 3 and so none.
    if (index < 0 || next >= tiers.size() || !tiers[next]) return std::nullopt;
    auto nextContent = eventSystem->GetTierContentModel(eventModel->Id(), tiers[next]->Id());
    if (!nextContent || !nextContent->tierConditions) return std::nullopt;
    const auto& conditions = *nextContent->tierConditions;
    if (eventSystem->IsAllRequirementsAreMet(&conditions)) return std::nullopt;
    return conditions;
}

} // namespace Tarsk::Code::Metagame::States::Events
