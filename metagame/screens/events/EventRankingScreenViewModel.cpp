/*
 * Loads the ranking of one event and publishes it as two entry lists, a layout state and a snap
 * index. The constructor derives a board view model from each entry list and then starts
 * UpdateRanks, which gets the ranking from the event system and hands it to Fill.
 */
#include "metagame/screens/events/EventRankingScreenViewModel.h"

#include <utility>

#include "metagame/screens/events/EventLeaderboardViewModel.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/events/RankingArrangement.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

namespace {

namespace Parts = ::Tarsk::ViewModels::Parts;

} // namespace

EventRankingScreenViewModel::EventRankingScreenViewModel(std::shared_ptr<IContext> context, std::string id)
    : TarskWindowViewModel<>(context), eventId(std::move(id)) {
    auto audioFacade = Parts::Require<Systems::IAudioFacade>(context, "EventRankingScreenViewModel", "IAudioFacade");
    audioFacade->WindowInvoked();
    eventSystem = Parts::Require<::Tarsk::Systems::EventSystem>(context, "EventRankingScreenViewModel", "EventSystem");
    eventModel = eventSystem->GetEvent(eventId);
    auto board = [this](const EntryList& entries) {
        return std::make_shared<EventLeaderboardViewModel>(Context(), entries, eventModel);
    };
    topLeaderboard = Watch(board, topLeaders);
    neighborsLeaderboard = Watch(board, neighborsLeaders);
    UpdateRanks(eventId).Forget();
}

Engine::Task<> EventRankingScreenViewModel::UpdateRanks(std::string id) {
    using Info = ::Tarsk::Systems::EventSystem::FullEventRankingInfo;
    // The weak handle lives in the coroutine's own frame, so it can be tested after the wait
    // without touching a member of a destroyed screen.
    const std::weak_ptr<bool> screen = alive;
    const auto system = eventSystem;
    if (!system->HasRankingContent(eventModel)) {
        auto player = system->GetFakePlayerEntry();
        // The empty top list makes Fill choose "scroll_only", with the player's entry as the only
        // line.
        Fill(Info({}, {player}, player));
        co_return;
    }
    auto asking = system->GetFullEventRanking(std::move(id), TopMaxPlayers, ViewportMaxPlayers);
    const Info info = co_await asking;
    if (screen.expired()) co_return;
    Fill(info);
}

void EventRankingScreenViewModel::Fill(const ::Tarsk::Systems::EventSystem::FullEventRankingInfo& info) {
    using List = ::Tarsk::Systems::RankingRowList;
    // Without top places topLeaders is left untouched and only the state changes.
    if (info.Top().empty()) {
        leaderboardState->Setup("scroll_only");
    } else {
        leaderboardState->Setup("full");
        topLeaders->Setup(std::make_shared<const List>(List{info.Top()}));
    }
    neighborsLeaders->Setup(std::make_shared<const List>(List{info.Viewport()}));
    const std::int32_t index =
        ::Tarsk::Systems::RankingArrangement::IndexOf(info.Viewport(), info.Player().entry().player_id());
    // Stored before the event is raised, so a listener that reads LastSnap gets the new index.
    // Both come after the lists are set, because the index refers to a line of the new neighbours
    // list.
    lastSnap = index;
    Snap.Invoke(index);
}

} // namespace Tarsk::Code::Metagame::States::EventRanks
