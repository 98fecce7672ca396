/*
 * Binds the short leaderboard, its lines and the reward's claim button to their view models. The
 * list view passes its layout and element template to BindLines, and each line's view then binds
 * its own name, points, avatar, place state and opacity.
 */
#include "metagame/screens/events/EventShortLeaderboardView.h"

#include "metagame/screens/events/EventListBinding.h"

namespace Tarsk::Code::Metagame::States::Events {

void ShortLeaderboardEntryView::CreateBindings() {
    TarskView::CreateBindings();
    const auto& vm = this->viewModel;
    // Player names are their own text, never markup.
    if (playerName) playerName->SetRichText(false);
    Bind().Text(playerName, vm->Name());
    Bind().Text(points, vm->Points());
    Bind().AddressableImage(avatar, vm->Avatar());
    Bind().StateSwitch(placeState, vm->PlaceState());
    // The callback captures its own copy of the reference instead of the view, and tests it on
    // each call, so a line without a canvas group is simply not dimmed.
    Engine::Ref<Engine::CanvasGroup> group = canvasGroup;
    Bind().Action(vm->IsActive(), [group](const bool& active) {
        if (group) group->SetAlpha(active ? 1.0f : InactiveAlpha);
    });
}

void EventShortLeaderboardView::CreateBindings() {
    TarskView::CreateBindings();
    // Asking for ViewModels here is what makes the line view models, if nothing has asked before.
    BindLines(Bind(), layout, elementTemplate, viewModel->ViewModels());
}

void EventLeaderboardRewardView::CreateBindings() {
    TarskView::CreateBindings();
    Bind().TarskButtonClick(claimButton, viewModel->ClaimCommand());
}

} // namespace Tarsk::Code::Metagame::States::Events

// The stored fields of EventShortLeaderboardView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::Events::ShortLeaderboardEntryView, Engine::UIBehaviour,
                             playerName, points, avatar, placeState, canvasGroup)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::Events::EventShortLeaderboardView, Engine::UIBehaviour,
                             layout, elementTemplate)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::Events::EventLeaderboardRewardView, Engine::UIBehaviour,
                             claimButton)
