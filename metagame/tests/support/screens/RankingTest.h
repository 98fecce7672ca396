#pragma once
// The ranking screens' kit: the lure screens' kit with two locations, the ranked events "spring" (reward
// rows at places 1 and 4) and "plain" (none), the ranking and event leaderboard systems and both
// screens' templates; rows, positions and replies of the scripted backend, and reads of the lists.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "metagame/screens/ranking/LeaderboardViewModel.h"
#include "metagame/screens/ranking/RankingScreenViewModel.h"
#include "metagame/tests/support/screens/RankingProfileFixture.h"

namespace Tarsk::Testing {

using Lines = std::vector<std::string>;
namespace Ranking = Code::Metagame::States::RankingScreen;
using Ranking::RankingScreenViewModel;
using Entry = ::PlayerRankingEntryInfo;

constexpr std::int64_t NoPlace = std::numeric_limits<std::int64_t>::max();

class RankingTest : public RankingProfileTest {
protected:
    void SetUp() override;
    // Another player's row (id 1000 + rank) or, with `mine`, the player's.
    Entry Row(std::int64_t rank, bool mine = false, double score = 0) const {
        Entry row;
        row.set_rank(rank);
        row.set_score(score);
        row.mutable_entry()->set_player_id(mine ? me : 1000 + rank);
        row.mutable_entry()->set_name(mine ? "me" : "p" + std::to_string(rank));
        row.mutable_entry()->set_level(3);
        return row;
    }
    // Rows by rank, the player's own at `mine`; a `self` rank, or none.
    ::PlayerRankingPosition Position(const std::vector<std::int64_t>& top, const std::vector<std::int64_t>& neighbours,
                                     std::int64_t mine, std::optional<std::int64_t> self) const {
        ::PlayerRankingPosition position;
        for (auto rank : top) *position.add_top() = Row(rank, rank == mine);
        for (auto rank : neighbours) *position.add_neighbours() = Row(rank, rank == mine);
        if (self) *position.mutable_self() = Row(*self, true);
        return position;
    }
    ::GetPreyRankingReply PreyReply(const ::PlayerRankingPosition& position) const {
        ::GetPreyRankingReply reply;
        *reply.mutable_player_ranking_position() = position;
        return reply;
    }
    ::GetBestPlayerRankingReply LocationReply(const ::PlayerRankingPosition& position) const {
        ::GetBestPlayerRankingReply reply;
        *reply.mutable_player_ranking_position() = position;
        return reply;
    }

    static Lines Ranks(const std::shared_ptr<Ranking::LeaderboardViewModel>& board) {
        Lines out;
        if (!board) return out;
        for (const auto& line : board->ViewModels()->Value()) out.push_back(line->Rank()->Value());
        return out;
    }
    template <class TBoard> static Lines Markers(const std::shared_ptr<TBoard>& board) {
        Lines out;
        for (const auto& line : board->ViewModels()->Value()) out.push_back(line->PlaceStateSwitch()->Value());
        return out;
    }

    std::shared_ptr<RankingScreenViewModel> Screen(std::optional<std::string> location = std::nullopt,
                                                   std::optional<std::string> prey = std::nullopt) {
        return std::make_shared<RankingScreenViewModel>(context, std::move(location), std::move(prey));
    }
    // A list taller than its scroll view, so that its scroll positions mean something.
    static void Size(const Engine::Ref<Engine::ScrollRect>& scroll) {
        scroll->sceneObject()->rectTransform()->SetSizeDelta({1000, 300});
        scroll->content()->SetSizeDelta({1000, 1200});
    }
    std::size_t LocationRequests() const { return client->SentOf<::GetBestPlayerRankingRequest>().size(); }
    std::size_t PreyRequests() const { return client->SentOf<::GetPreyRankingRequest>().size(); }
    // Answers every location request still open with the reply, oldest first.
    void AnswerLocations(const ::GetBestPlayerRankingReply& reply) {
        while (client->AnswerNext<::GetBestPlayerRankingRequest>(reply)) Frame();
    }

    std::int64_t me = 0;
};

} // namespace Tarsk::Testing
