/*
 * Scans an event's reward rows in content order for the band that holds a place and has the reward
 * item generator build its items.
 */
#include "metagame/systems/events/EventsLeaderboardSystem.h"

#include "engine/base/Exceptions.h"

namespace Tarsk::Code::Metagame::Events {

EventsLeaderboardSystem::EventsLeaderboardSystem(std::shared_ptr<Systems::EventSystem> eventSystem)
    : eventSystem(std::move(eventSystem)) {
    // Checks the member, since the parameter of the same name has been moved from and is null by
    // now.
    if (!this->eventSystem) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'eventSystem')");
}

std::optional<RewardItemGenerator::Items> EventsLeaderboardSystem::GetRewardsForPlace(const std::string& eventId,
                                                                                     std::int64_t place) const {
    auto content = eventSystem->GetEventContentModel(eventId);
    if (!content || !content->rankingSettings || !content->rankingSettings->rankingRewards) return std::nullopt;
    const auto& rows = *content->rankingSettings->rankingRewards;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool last = i + 1 == rows.size();
        // Relies on rows in ascending order of place. With rows at 1, 4 and 11, place 5 skips the
        // first, as 5 >= 4, and takes the second.
        if (place < rows[i].place || (!last && place >= rows[i + 1].place)) continue;
        const auto& reward = rows[i].reward;
        return RewardItemGenerator::FromItemPackContent(reward ? &*reward : nullptr);
    }
    return std::nullopt;
}

} // namespace Tarsk::Code::Metagame::Events
