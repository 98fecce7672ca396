/*
 * Binds the ranking window's parts to its view model and scrolls the neighbours list when the
 * model asks for it. The model's Snap value carries a line index to SnapTo, which starts
 * SnapRoutine on the list's scroll rect. Destroying the window stops its routines before the base
 * class cleans up.
 */
#include "metagame/screens/ranking/RankingScreenView.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "metagame/screens/lures/LocationCardView.h"
#include "metagame/screens/ranking/LeaderboardView.h"
#include "metagame/screens/ranking/LureSelectView.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

Engine::Routine SnapRoutine(Engine::Ref<Engine::ScrollRect> scroll, Engine::Ref<Engine::Transform> content,
                            std::int32_t index) {
    // New lines have no final layout until the canvases are updated, and the scroll position is
    // relative to the content's height.
    Engine::Canvas::ForceUpdateCanvases();
    const int children = content ? content->childCount() : 0;
    // No line to show (or none at all): the top of the list.
    float position = 1.0f;
    // Vertical position 1 is the top and 0 the bottom. Index 3 of 12 children gives 1 - 3/12 =
    // 0.75; the clamp holds an index past the children at 0.
    if (index >= 0 && children > 0)
        position = std::clamp(1.0f - static_cast<float>(index) / static_cast<float>(children), 0.0f, 1.0f);
    if (scroll) scroll->SetVerticalNormalizedPosition(position);
    co_yield nullptr;
}

void RankingScreenView::SnapTo(std::int32_t index) {
    StartRoutine(SnapRoutine(neighborsScrollRect,
                             neighborsView ? neighborsView->transform() : Engine::Ref<Engine::Transform>(), index));
}

void RankingScreenView::CreateBindings() {
    TarskWindow::CreateBindings();
    const auto& vm = this->viewModel;
    // Each part is optional: one that is not set in the window is left unbound.
    if (locations) Bind().Setupable(locations, vm->Locations());
    if (lureSelect) Bind().Setupable(lureSelect, vm->Lures());
    if (topView) Bind().Setupable(topView, vm->TopLeaderboard());
    if (neighborsView) Bind().Setupable(neighborsView, vm->NeighborsLeaderboard());
    if (leaderboardStateSwitch) Bind().StateSwitch(leaderboardStateSwitch, vm->LeaderboardState());
    if (targetText) Bind().Text(targetText, vm->TargetText());
    Engine::Ref<RankingScreenView> self(this);
    // The callback holds a reference to the view and tests it before use instead of capturing a
    // bare this.
    Bind().Action(vm->Snap(), [self](const std::int32_t& index) {
        if (self) self->SnapTo(index);
    });
}

void RankingScreenView::OnDestroy() {
    StopAllRoutines();
    TarskWindow::OnDestroy();
}

} // namespace Tarsk::Code::Metagame::States::RankingScreen

// The stored fields of RankingScreenView.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::RankingScreen::RankingScreenView,
                             ::Tarsk::Views::TarskWindow<RankingScreenViewModel>, locations, lureSelect,
                             leaderboardStateSwitch, topView, neighborsView, targetText, neighborsScrollRect)
