// The event system's ranking operations: the request, the short lists of the event details screen,
// the two-part list of the ranking screen, the fake player entry, the row order and the leaderboard
// claim.
#include <algorithm>
#include <optional>

#include "engine/base/Exceptions.h"
#include "game/rewards/RewardModel.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/systems/events/RankingArrangement.h"

namespace Tarsk::Systems {

namespace {

using Rows = EventSystem::RankingRows;

// The reply's top and neighbours, empty without a reply position.
struct Position {
    Rows top;
    Rows neighbours;
    // Points into the reply given to Split, so that reply must outlive the position. The two row
    // lists are copies and have no such tie.
    const ::PlayerRankingEntryInfo* self = nullptr;
    // Where the player's own row is, if anywhere: an index into top or into neighbours.
    std::optional<std::size_t> inTop;
    // Searched for only when the player is not in top, so at most one of the two indexes is set.
    // Split leaves both empty; ShortEventRanking fills them in.
    std::optional<std::size_t> inNeighbours;
};

Position Split(const ::GetEventRankingReply& reply) {
    Position position;
    if (!reply.has_player_position()) return position;
    const auto& wire = reply.player_position();
    position.top.assign(wire.top().begin(), wire.top().end());
    position.neighbours.assign(wire.neighbours().begin(), wire.neighbours().end());
    if (wire.has_self()) position.self = &wire.self();
    return position;
}

} // namespace

// 0 stands for no player. The arrangement compares row ids with this value, so without a player a
// row with id 0 would count as the player's.
std::int64_t EventSystem::PlayerId() const {
    auto player = playerSystem ? playerSystem->Player() : nullptr;
    return player ? player->Id()->Value() : 0;
}

Engine::Task<::GetEventRankingReply> EventSystem::RequestEventRanking(const std::string& eventId) {
    // This is a plain function, not a coroutine: without the catch, an unknown event or a failing
    // connection would throw at the call. Turned into a failed task, every error reaches the
    // caller at the await.
    try {
        auto event = GetEvent(eventId);
        if (!event) {
            std::string message = "EventSystem.RequestEventRanking: there is no event ";
            message += eventId;
            throw Engine::ArgumentException(message);
        }
        ::GetEventRankingRequest request;
        // The ids sent come from the event model; eventId only serves to find it.
        request.set_event_id(event->ContentId());
        request.set_event_instance_id(event->InstanceId());
        return Connection().SendRequestAsync<::GetEventRankingReply>(request);
    } catch (...) {
        return Engine::Task<::GetEventRankingReply>::FromException(std::current_exception());
    }
}

namespace {

// The progress list: the top and the neighbours around the player's row, with the first place kept
// in view.
Rows ProgressRows(const Position& p, std::size_t size) {
    // Needs a size of at least 1 and the player in top, in neighbours or in self, since the last
    // branch dereferences self. ShortEventRanking settles both before the call.
    Rows list;
    if (p.inTop) {
        list = p.top;
        list.insert(list.end(), p.neighbours.begin(), p.neighbours.end());
        if (list.size() > size) list.resize(size);
    } else if (p.inNeighbours) {
        if (!p.top.empty()) list.push_back(p.top.front());
        Rows sequence = p.top;
        sequence.insert(sequence.end(), p.neighbours.begin(), p.neighbours.end());
        // Signed numbers, because the start may fall below zero before it is clamped: a player at
        // index 0 gives k - 1 = -1.
        const auto n = static_cast<std::int64_t>(sequence.size());
        const auto k = static_cast<std::int64_t>(p.top.size() + *p.inNeighbours);
        const auto l = static_cast<std::int64_t>(size);
        // One place is set aside for the first row, leaving l - 1 for a window that starts one row
        // above the player, or fills up backwards when the player is last. With 3 top rows, 4
        // neighbours, size 4 and the player third among the neighbours, n is 7, k is 5 and start
        // is 4: the list is the first place and rows 4, 5 and 6. With the player last, k is 6 and
        // start is 7 - 4 + 1 = 4, the same rows.
        std::int64_t start = k == n - 1 ? n - l + 1 : k - 1;
        // Position 0 is already listed when there is a top; without one it is the player's own row
        // or a row above it and may be shown.
        start = std::max<std::int64_t>(start, p.top.empty() ? 0 : 1);
        // Capped at n to keep the indexes valid, so the list can be shorter than size: n 7, k 5
        // and size 5 give rows 4 to 6, four rows with the first place.
        const std::int64_t end = std::min(start + l - 1, n);
        for (std::int64_t i = start; i < end; ++i)
            list.push_back(sequence[static_cast<std::size_t>(i)]);
    } else {
        if (!p.top.empty()) list.push_back(p.top.front());
        // Two places go to the first row and the player's own. With size 5 and 4 neighbours, the
        // last 3 neighbours are shown between them; with size 2, none.
        const std::int64_t around = static_cast<std::int64_t>(size) - 2;
        if (around > 0) {
            const auto count = std::min<std::size_t>(static_cast<std::size_t>(around), p.neighbours.size());
            list.insert(list.end(), p.neighbours.end() - static_cast<std::ptrdiff_t>(count), p.neighbours.end());
        }
        list.push_back(*p.self);
    }
    return list;
}

// The ended list: the player's row and the rows after it.
Rows EndedRows(const Position& p, std::size_t size) {
    Rows list;
    if (p.inTop) {
        // With the player third of 5 top rows, 4 neighbours and size 4, the list is the last 3 top
        // rows and the first neighbour.
        list.assign(p.top.begin() + static_cast<std::ptrdiff_t>(*p.inTop), p.top.end());
        list.insert(list.end(), p.neighbours.begin(), p.neighbours.end());
    } else if (p.inNeighbours) {
        list.assign(p.neighbours.begin() + static_cast<std::ptrdiff_t>(*p.inNeighbours), p.neighbours.end());
    } else {
        list.push_back(*p.self);
    }
    // The player's row comes first in each branch, so with a size of at least 1 the cut cannot
    // drop it.
    if (list.size() > size) list.resize(size);
    return list;
}

} // namespace

Engine::Task<Rows> EventSystem::GetShortEventRankingProgress(std::string eventId, std::int32_t leaderboardSize) {
    return ShortEventRanking(std::move(eventId), leaderboardSize, false);
}

Engine::Task<Rows> EventSystem::GetShortEventRankingEnded(std::string eventId, std::int32_t leaderboardSize) {
    return ShortEventRanking(std::move(eventId), leaderboardSize, true);
}

Engine::Task<Rows> EventSystem::ShortEventRanking(std::string eventId, std::int32_t leaderboardSize, bool ended) {
    // Answered without a request. It also keeps the size - 1 below from wrapping around, as size
    // is unsigned.
    if (leaderboardSize < 1) co_return Rows{};
    // Keeps the system alive while the coroutine is suspended; the code after the await still uses
    // this.
    auto keep = shared_from_this();
    auto requesting = RequestEventRanking(eventId);
    // Must stay a named local: p.self points into it until the list is built.
    const ::GetEventRankingReply reply = co_await requesting;
    Position p = Split(reply);
    const std::size_t size = static_cast<std::size_t>(leaderboardSize);
    const auto mine = [this](const Rows& rows) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (IsPlayer(rows[i])) return i;
        return std::nullopt;
    };
    p.inTop = mine(p.top);
    if (!p.inTop) p.inNeighbours = mine(p.neighbours);
    // The same result for a running and an ended event. With size 3 and 10 top rows it is 2 rows
    // and the fake entry; with size 10 and 3 top rows, 3 and the fake entry.
    if (!p.inTop && !p.inNeighbours && !p.self) {
        // A player without a rank: the top, then the fake entry.
        const auto count = std::min<std::size_t>(size - 1, p.top.size());
        Rows list(p.top.begin(), p.top.begin() + static_cast<std::ptrdiff_t>(count));
        list.push_back(GetFakePlayerEntry());
        co_return list;
    }
    co_return ended ? EndedRows(p, size) : ProgressRows(p, size);
}

Engine::Task<EventSystem::FullEventRankingInfo>
EventSystem::GetFullEventRanking(std::string eventId, std::int32_t topMaxPlayers, std::int32_t viewportMaxPlayers) {
    auto keep = shared_from_this();
    auto requesting = RequestEventRanking(eventId);
    const ::GetEventRankingReply reply = co_await requesting;
    // The two player indexes stay unset here: Arrange finds the player by id itself.
    const Position p = Split(reply);
    auto arranged = RankingArrangement::Arrange(p.top, p.neighbours, p.self, GetFakePlayerEntry(), PlayerId(),
                                                topMaxPlayers, viewportMaxPlayers);
    co_return FullEventRankingInfo(std::move(arranged.top), std::move(arranged.neighbours), std::move(arranged.player));
}

::PlayerRankingEntryInfo EventSystem::GetFakePlayerEntry() const {
    auto player = playerSystem ? playerSystem->Player() : nullptr;
    return RankingArrangement::FakeEntry(player.get());
}

std::int32_t EventSystem::SortPlayers(const ::PlayerRankingEntryInfo& entryA,
                                      const ::PlayerRankingEntryInfo& entryB) const {
    return RankingArrangement::Compare(entryA, entryB, PlayerId());
}

void EventSystem::SortRows(Rows& rows) const { RankingArrangement::Sort(rows, PlayerId()); }

// ---- The leaderboard claim ----

void EventSystem::ClaimLeaderboard(const std::string& eventId) {
    auto event = GetEvent(eventId);
    if (!event) return;
    auto& connection = Connection();
    ::ClaimEventRankingRequest request;
    request.set_event_id(event->ContentId());
    request.set_event_instance_id(event->InstanceId());
    // Sent before anything is marked: if getting the connection or sending throws here, the event
    // is unchanged and no listener has been told.
    auto sending = connection.SendRequestAsync<::ClaimEventRankingReply>(request);
    // A copy: the listeners below may change the list.
    const std::string id = event->Id();
    const auto ranking = event->RankingModel();
    // Remembered so that a failed request restores the earlier state. A leaderboard that was
    // already claimed stays claimed after a failed second attempt.
    const bool claimedBefore = ranking && ranking->Claimed;
    // Set without waiting for the reply, and before the signals, so that their listeners already
    // see the leaderboard as claimed.
    if (ranking) ranking->Claimed = true;
    if (eventLeaderboardClaimed) eventLeaderboardClaimed->Dispatch(id);
    if (eventChanged) eventChanged->Dispatch(id);
    RefreshEvent(id);
    // The coroutine gets a weak pointer, so a pending claim does not keep the system alive. If the
    // system is gone when the reply arrives, the reply is dropped.
    ClaimLeaderboardAsync(std::static_pointer_cast<EventSystem>(shared_from_this()), std::move(sending), id,
                          claimedBefore)
        .Forget();
}

Engine::Task<> EventSystem::ClaimLeaderboardAsync(std::weak_ptr<EventSystem> weak,
                                                  Engine::Task<::ClaimEventRankingReply> sending, std::string eventId,
                                                  bool claimedBefore) {
    ::ClaimEventRankingReply reply;
    try {
        reply = co_await sending;
    } catch (...) {
        // Offered again: later event records never bring the flag back.
        if (auto self = weak.lock()) self->RevertLeaderboardClaim(eventId, claimedBefore);
        // Passed on after the revert, so the task still ends as failed.
        throw;
    }
    // Outside the try block on purpose of order: the request has succeeded by now, so an error
    // while showing the reward must not make the leaderboard claimable again.
    if (auto self = weak.lock()) self->ApplyLeaderboardClaim(reply);
}

void EventSystem::RevertLeaderboardClaim(const std::string& eventId, bool claimedBefore) {
    // Looked up again by id, as the event was not held during the request.
    auto event = GetEvent(eventId);
    if (!event) return;
    if (const auto& ranking = event->RankingModel()) ranking->Claimed = claimedBefore;
    // Only the general change is announced; the claimed signal sent earlier has no counterpart
    // that takes it back.
    if (eventChanged) eventChanged->Dispatch(eventId);
}

void EventSystem::ApplyLeaderboardClaim(const ::ClaimEventRankingReply& reply) {
    // A reply without a reward is a normal end: the claim stands and nothing is shown. The reward
    // system is required only once there is a reward to show.
    if (!reply.has_reward()) return;
    auto reward = RewardModel::FromGranted(&reply.reward());
    if (!reward) return;
    if (!rewardSystem) throw Engine::NullReferenceException("EventSystem.ClaimLeaderboard: there is no reward system");
    // Registered first, because ShowAndClaim receives only the id.
    rewardSystem->RegisterReward(reward);
    rewardSystem->ShowAndClaim(reward->Id()).Forget();
}

} // namespace Tarsk::Systems
