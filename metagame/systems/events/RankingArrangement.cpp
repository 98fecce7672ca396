/*
 * Arrange drops duplicates, adds the player's row, caps the top list, moves its overflow to the
 * neighbours and finally decides whether to join the two lists. The order matters, as each step
 * works on the rows the previous one left. All ordering goes through Compare, so the lists and
 * outside callers agree on ties.
 */
#include "metagame/systems/events/RankingArrangement.h"

#include <algorithm>
#include <limits>
#include <set>

namespace Tarsk::Systems {

RankingArrangement RankingArrangement::Arrange(const Rows& topRows, const Rows& neighbourRows,
                                               const ::PlayerRankingEntryInfo* self,
                                               const ::PlayerRankingEntryInfo& fakePlayer, std::int64_t playerId,
                                               std::int32_t topMaxPlayers, std::int32_t viewportMaxPlayers) {
    RankingArrangement result;
    std::set<std::int64_t> seen;
    // Neighbours go first, so a player listed in both stays here and is dropped from top.
    for (const auto& row : neighbourRows)
        if (seen.insert(row.entry().player_id()).second) result.neighbours.push_back(row);
    bool playerInTop = false;
    for (const auto& row : topRows) {
        // Tested before the duplicate check, so the player counts as being in top even when only
        // the neighbour row is kept.
        if (row.entry().player_id() == playerId) playerInTop = true;
        if (seen.insert(row.entry().player_id()).second) result.top.push_back(row);
    }
    if (!self) {
        result.player = fakePlayer;
        // Its rank is the largest possible, so the sort below moves it behind the ranked rows.
        result.neighbours.push_back(fakePlayer);
    } else {
        result.player = *self;
        if (!seen.count(self->entry().player_id())) {
            result.selfAdded = true;
            result.neighbours.push_back(*self);
        }
    }
    Sort(result.top, playerId);
    // A negative limit counts as 0, which moves every top row to the neighbours.
    const auto topSize = static_cast<std::size_t>(std::max<std::int32_t>(topMaxPlayers, 0));
    if (result.top.size() > topSize) {
        // With 12 top rows and a limit of 10, the last 2 move over. This has to precede the
        // neighbours' sort, which puts them in place.
        result.neighbours.insert(result.neighbours.end(), result.top.begin() + static_cast<std::ptrdiff_t>(topSize),
                                 result.top.end());
        result.top.resize(topSize);
    }
    Sort(result.neighbours, playerId);
    const auto total = static_cast<std::int64_t>(result.top.size() + result.neighbours.size());
    // With 3 top rows, 4 neighbours and a viewport of 8, the 7 rows become one list. A single list
    // is returned in neighbours, with top empty.
    if (playerInTop || total <= static_cast<std::int64_t>(viewportMaxPlayers)) {
        result.top.insert(result.top.end(), result.neighbours.begin(), result.neighbours.end());
        result.neighbours = std::move(result.top);
        result.top.clear();
    }
    return result;
}

std::int32_t RankingArrangement::Compare(const ::PlayerRankingEntryInfo& entryA, const ::PlayerRankingEntryInfo& entryB,
                                         std::int64_t playerId) {
    if (entryA.rank() != entryB.rank()) return entryA.rank() < entryB.rank() ? -1 : 1;
    if (entryA.entry().player_id() == playerId) return -1;
    if (entryB.entry().player_id() == playerId) return 1;
    return 0;
}

void RankingArrangement::Sort(Rows& rows, std::int64_t playerId) {
    // Stability keeps other players of equal rank in the order they had before the sort.
    std::stable_sort(rows.begin(), rows.end(),
                     [playerId](const auto& a, const auto& b) { return Compare(a, b, playerId) < 0; });
}

std::int32_t RankingArrangement::IndexOf(const Rows& rows, std::int64_t playerId) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].entry().player_id() == playerId) return static_cast<std::int32_t>(i);
    return -1;
}

::PlayerRankingEntryInfo RankingArrangement::FakeEntry(const Model::IPlayerModel* player) {
    ::PlayerRankingEntryInfo row;
    row.set_rank(std::numeric_limits<std::int64_t>::max());
    row.set_score(0);
    auto* entry = row.mutable_entry();
    if (player) {
        entry->set_avatar_id(player->Avatar()->Value().value_or(""));
        entry->set_name(player->Name()->Value().value_or(""));
        entry->set_level(player->GetPlayerLevel());
        entry->set_player_id(player->Id()->Value());
    }
    return row;
}

} // namespace Tarsk::Systems
