/*
 * Binds the two leaderboard lists and their state switch, and scrolls the list around the player
 * whenever the view model raises Snap. The subscription is remembered together with the model it
 * was made on, so it is removed from that model even if the window has since been given another.
 * Leaving the window and destroying it both end the subscription.
 */
#include "metagame/screens/events/EventRankingScreenView.h"

#include "metagame/screens/events/EventLeaderboardView.h"
#include "metagame/screens/ranking/RankingScreenView.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

void EventRankingScreenView::SnapTo(std::int32_t index) {
    StartRoutine(RankingScreen::SnapRoutine(neighborsScrollRect,
                                            neighborsView ? neighborsView->transform() : Engine::Ref<Engine::Transform>(),
                                            index));
}

void EventRankingScreenView::CreateBindings() {
    TarskWindow::CreateBindings();
    const auto& vm = this->viewModel;
    if (topView) Bind().Setupable(topView, vm->TopLeaderboard());
    if (neighborsView) Bind().Setupable(neighborsView, vm->NeighborsLeaderboard());
    if (leaderboardStateSwitch) Bind().StateSwitch(leaderboardStateSwitch, vm->LeaderboardState());
    // Drops the subscription of an earlier binding first; otherwise its handle would be
    // overwritten and could no longer be removed.
    Unsubscribe();
    subscribed = vm;
    snapHandle = vm->Snap.Add(this, &EventRankingScreenView::SnapTo);
    // The lines may have come before the window listened.
    if (vm->LastSnap()) SnapTo(*vm->LastSnap());
}

Engine::Task<> EventRankingScreenView::OnExit() {
    Unsubscribe();
    return TarskWindow::OnExit();
}

void EventRankingScreenView::OnDestroy() {
    StopAllRoutines();
    Unsubscribe();
    TarskWindow::OnDestroy();
}

// May run repeatedly, as when OnDestroy follows OnExit: the second call finds no model and does
// nothing.
void EventRankingScreenView::Unsubscribe() {
    if (subscribed && snapHandle) subscribed->Snap.Remove(snapHandle);
    subscribed.reset();
    snapHandle = 0;
}

} // namespace Tarsk::Code::Metagame::States::EventRanks

// The stored fields of EventRankingScreenView.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::EventRanks::EventRankingScreenView,
                             ::Tarsk::Views::TarskWindow<EventRankingScreenViewModel>, leaderboardStateSwitch, topView,
                             neighborsView, neighborsScrollRect)
