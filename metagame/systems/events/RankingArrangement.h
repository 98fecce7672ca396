#pragma once
// How a ranking reply is laid out as the two lists of a full leaderboard, shared by the event
// ranking and the best-player ranking screens: the rows around the player and the top rows, each
// player once, the player's own row kept in view, at most `topMaxPlayers` rows on top, and one list
// only when the player is among the top rows or when everything fits the viewport.
#include <cstdint>
#include <vector>

#include "game/player/IPlayerModel.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

// A list of ranking rows as a screen's observable holds it: by pointer, compared by identity (the
// rows have no equality), so every list set is a change.
struct RankingRowList {
    std::vector<::PlayerRankingEntryInfo> rows;
};

struct RankingArrangement {
    using Rows = std::vector<::PlayerRankingEntryInfo>;

    Rows top;
    Rows neighbours;
    // The player's row: the reply's own one, or the fake entry when the reply has none.
    ::PlayerRankingEntryInfo player;
    // The reply's own row was among neither list and was added to the neighbours.
    bool selfAdded = false;

    // `self` may be none; then `fakePlayer` stands for the player.
    static RankingArrangement Arrange(const Rows& top, const Rows& neighbours, const ::PlayerRankingEntryInfo* self,
                                      const ::PlayerRankingEntryInfo& fakePlayer, std::int64_t playerId,
                                      std::int32_t topMaxPlayers, std::int32_t viewportMaxPlayers);

    // Rank ascending; on equal rank the player's row first.
    static std::int32_t Compare(const ::PlayerRankingEntryInfo& entryA, const ::PlayerRankingEntryInfo& entryB,
                                std::int64_t playerId);
    // Stable, by Compare.
    static void Sort(Rows& rows, std::int64_t playerId);
    // The index of the player's first row, -1 when it has none.
    static std::int32_t IndexOf(const Rows& rows, std::int64_t playerId);
    // The row of a player without a place: the largest rank, score 0, the player's avatar, name,
    // level and id (an empty row without a player).
    static ::PlayerRankingEntryInfo FakeEntry(const Model::IPlayerModel* player);
};

} // namespace Tarsk::Systems
