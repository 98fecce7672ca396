#pragma once
// Hands every living, moving prey the nearest free spot that suits it, attack spots first: a greedy
// walk over all (prey, spot) candidates in that order, renting as it goes.
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/context/System.h"
#include "minigame/location/ChannelController.h"
#include "minigame/prey/PreyController.h"

namespace Tarsk::Systems {

class ChannelSystem : public System {
public:
    struct ChannelEntry {
        float distance = 0;
        Engine::Ref<Controllers::PreyController> prey;
        Engine::Ref<Controllers::ChannelController> channel;
        // The prey's index in the list being assigned, and the order the entry was added in.
        std::int32_t preyIndex = 0;
        std::int32_t order = 0;
    };

    // Attack spots first, then the smaller distance, then the order of adding: a strict weak order
    // in which no two entries compare equal.
    struct ChannelEntryComparer {
        bool operator()(const ChannelEntry& a, const ChannelEntry& b) const {
            if (a.channel->IsAttackSpot() != b.channel->IsAttackSpot()) return a.channel->IsAttackSpot();
            if (a.distance != b.distance) return a.distance < b.distance;
            return a.order < b.order;
        }
    };

    ChannelSystem() = default;

    // Stores the spots and gives each room for one lock per link that points at it: every rented spot
    // is freed before the next renting, so no spot holds more.
    void Load(std::vector<Engine::Ref<Controllers::ChannelController>> value);
    const std::vector<Engine::Ref<Controllers::ChannelController>>& Channels() const { return channels; }

    void Assign(const std::vector<Engine::Ref<Controllers::PreyController>>& preys) { Run(preys); }
    void Reassign(const std::vector<Engine::Ref<Controllers::PreyController>>& preys) { Run(preys); }

    // The candidates of the last assignment in their order.
    const std::vector<ChannelEntry>& Results() const { return results; }
    std::int32_t NumOfNotDeadPreys() const { return numOfNotDeadPreys; }

private:
    void Run(const std::vector<Engine::Ref<Controllers::PreyController>>& preys);

    std::vector<Engine::Ref<Controllers::ChannelController>> channels;
    ChannelEntryComparer comparer;
    std::vector<ChannelEntry> results;
    std::vector<char> served;
    std::int32_t numOfNotDeadPreys = 0;
};

} // namespace Tarsk::Systems
