/*
 * Binds an event leaderboard on three levels: the list produces lines, a line lays out one view
 * per reward, and a reward shows its icon and amount. What these lines have in common with other
 * rankings is bound by the RankingScreen helpers, so only rewards and claiming are handled here.
 */
#include "metagame/screens/events/EventLeaderboardView.h"

#include "metagame/screens/lures/SelectView.h"

namespace Tarsk::Code::Metagame::States::EventRanks {

void EventLeaderboardRewardEntryView::CreateBindings() {
    TarskView::CreateBindings();
    const auto& vm = this->viewModel;
    Bind().AddressableImage(icon, vm->Icon());
    Bind().Text(amount, vm->AmountText());
}

void EventLeaderboardEntryView::CreateBindings() {
    TarskView::CreateBindings();
    const auto& vm = this->viewModel;
    RankingScreen::BindLineParts(*this, *vm);
    // Both are needed to show rewards; a line lacking either simply has none. The reward view
    // models are created when this function first asks for them.
    if (layout && rewardTemplate)
        Bind().Layout(layout, [this] {
            return ::Tarsk::Views::CardAdapter(rewardTemplate->sceneObject(), this->viewModel->RewardViewModels()->Value());
        });
    if (claimButton) Bind().TarskButtonClick(claimButton, vm->ClaimCommand());
    // The lambda captures its own reference to the button rather than the view, and tests it
    // because the button is optional.
    Engine::Ref<::Tarsk::Views::TarskButton> button = claimButton;
    Bind().Action(vm->IsButtonOn(), [button](const bool& on) {
        if (button) button->sceneObject()->SetActive(on);
    });
}

void EventLeaderboardView::CreateBindings() {
    TarskView::CreateBindings();
    RankingScreen::BindLines<EventLeaderboardAdapter>(*this, this->viewModel);
}

} // namespace Tarsk::Code::Metagame::States::EventRanks

// The stored fields of the event leaderboard views.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::EventRanks::EventLeaderboardRewardEntryView,
                             Engine::UIBehaviour, icon, amount)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::EventRanks::EventLeaderboardEntryView, Engine::UIBehaviour,
                             placeStateSwitch, avatarImage, nameText, levelText, rankText, pointsText, rewardTemplate,
                             layout, claimButton)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::EventRanks::EventLeaderboardView, Engine::UIBehaviour,
                             layout, elementTemplate, itemHeight)
