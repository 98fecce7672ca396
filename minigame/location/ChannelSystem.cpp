/*
 * Matches prey to spots in three passes: free the spots held so far, collect a candidate for each
 * moving prey and spot that share a tag, then sort and rent greedily. Collecting tests for one
 * shared bit only; renting repeats the test in full, because rentals made earlier in the same walk
 * may have locked tags since.
 */
#include "minigame/location/ChannelSystem.h"

#include <algorithm>

#include "engine/math/Vector3.h"

namespace Tarsk::Systems {

namespace {
bool Moves(const Controllers::PreyController& prey) {
    const auto& model = prey.Model();
    return model && !model->IsDead() && prey.LocomotionType() != Model::LocomotionType::Static;
}
} // namespace

void ChannelSystem::Load(std::vector<Engine::Ref<Controllers::ChannelController>> value) {
    channels = std::move(value);
    for (const auto& channel : channels) {
        if (!channel) continue;
        std::size_t incoming = channel->Locked().size();
        for (const auto& other : channels)
            if (other)
                for (const auto& link : other->links)
                    if (link.connector == channel) ++incoming;
        channel->ReserveLocks(incoming);
    }
}

void ChannelSystem::Run(const std::vector<Engine::Ref<Controllers::PreyController>>& preys) {
    numOfNotDeadPreys = 0;
    results.clear();
    // At most one entry per (prey, spot): once reserved, no later assignment of this size allocates.
    results.reserve(preys.size() * channels.size());
    for (const auto& prey : preys) {
        if (!prey || !prey->Model()) continue;
        // Comes before collecting because Tags leaves out locked bits, so locks from old rentals
        // would hide candidates. Dead and static prey give up their spots here too.
        if (const auto& channel = prey->Model()->Channel()) channel->Free();
    }

    std::int32_t order = 0;
    for (std::size_t i = 0; i < preys.size(); ++i) {
        const auto& prey = preys[i];
        if (!prey || !Moves(*prey)) continue;
        ++numOfNotDeadPreys;
        int preyTags = static_cast<int>(prey->Model()->Content()->tags);
        Engine::Vector3 position = prey->Position();
        for (const auto& channel : channels) {
            if (!channel || (static_cast<int>(channel->Tags()) & preyTags) == 0) continue;
            results.push_back(ChannelEntry{Engine::Vector3::Distance(position, channel->Position()), prey, channel,
                                           static_cast<std::int32_t>(i), order++});
        }
    }
    // An attack spot at distance 9 sorts ahead of an ordinary spot at distance 2; nearness counts
    // only within each kind.
    std::sort(results.begin(), results.end(), comparer);

    served.assign(preys.size(), 0);
    std::int32_t count = 0;
    for (const auto& entry : results) {
        // Each rental serves a different prey, so at this count nobody is left to serve.
        if (count >= numOfNotDeadPreys) break;
        if (served[static_cast<std::size_t>(entry.preyIndex)]) continue;
        auto& model = *entry.prey->Model();
        auto tags = model.Content()->tags;
        if (!entry.channel->IsAvailable(tags)) continue;
        // Free leaves the model's channel set, so a prey that wins its old spot again is not
        // marked as changed.
        if (model.Channel() != entry.channel) {
            model.SetChannel(entry.channel);
            model.SetChannelChanged(true);
        }
        entry.channel->Occupy(tags);
        served[static_cast<std::size_t>(entry.preyIndex)] = 1;
        ++count;
    }
}

} // namespace Tarsk::Systems
