#pragma once
// The ranking rewards of an event by place: the content's reward rows are bands, each from its own
// place up to the next row's place, the last one without an upper end.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/context/System.h"
#include "game/rewards/RewardItemGenerator.h"
#include "metagame/systems/events/EventSystem.h"

namespace Tarsk::Code::Metagame::Events {

class EventsLeaderboardSystem : public Systems::System {
public:
    explicit EventsLeaderboardSystem(std::shared_ptr<Systems::EventSystem> eventSystem);

    // The items of the first band that holds the place, built by the reward item generator; none for
    // a place before the first band, an event without ranking content or without reward rows.
    std::optional<RewardItemGenerator::Items> GetRewardsForPlace(const std::string& eventId, std::int64_t place) const;

private:
    std::shared_ptr<Systems::EventSystem> eventSystem;
};

} // namespace Tarsk::Code::Metagame::Events
