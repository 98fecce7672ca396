/*
 * Connects the widgets of the summary window to the observables of their view models.
 * MinigameSummaryView binds the window itself and passes nested view models on: the current prey
 * to the details panel, the score details to the score panel, and list entries to views made from
 * templates. Each CreateBindings runs the base step first and then reads viewModel without a null
 * check, so a view model must be set before it is called. Widgets that a layout may omit are
 * tested before they are bound.
 */
#include "minigame/flow/MinigameSummaryView.h"

namespace Tarsk::Views {

void SmallBuffIconView::CreateBindings() {
    TarskView::CreateBindings();
    Bind().AddressableImage(icon, viewModel->Icon());
}

void MinigameSummaryScoreDetailView::CreateBindings() {
    TarskView::CreateBindings();
    Bind().Text(title, viewModel->Title());
    Bind().Text(points, viewModel->Points());
    Bind().StateSwitch(colorStateSwitch, viewModel->ColorStateSwitch());
    // The pattern comes from this line's own template, so each score line has its own list of buff
    // icons.
    Bind().ViewList(buffViews, viewModel->Buffs(), buffIconTemplate);
}

void MinigameSummaryScoreDetailsView::CreateBindings() {
    TarskView::CreateBindings();
    Bind().ViewList(detailViews, viewModel->Details(), detailTemplate);
    Bind().Text(summaryScore, viewModel->SumPoints());
}

void PreyIconView::CreateBindings() {
    TarskView::CreateBindings();
    // The click goes to the view model only. The icon's selected look is not changed here but
    // follows SelectedStateSwitch below, which keeps the view model in charge of which prey is
    // selected.
    Bind().ButtonClick(button, viewModel->Clicked());
    Bind().AddressableImage(icon, viewModel->SmallIcon());
    Bind().StateSwitch(escapedStateSwitch, viewModel->EscapeStateSwitch());
    Bind().StateSwitch(selectedStateSwitch, viewModel->SelectedStateSwitch());
    Bind().StateSwitch(rarityStateSwitch, viewModel->RarityStateSwitch());
}

void SummaryPreyDetailsView::CreateBindings() {
    TarskView::CreateBindings();
    Bind().Text(pointsText, viewModel->PreyScore());
    Bind().Text(preyNameText, viewModel->PreyName());
    Bind().Text(rankText, viewModel->Rank());
    Bind().AddressableImage(icon, viewModel->BigIcon());
    // The widgets bound above are expected in every layout; the stars and the switches below are
    // optional.
    if (starsGrid) Bind().Setupable(starsGrid, viewModel->Stars());
    // Each row pairs the address of a switch member with its source, so one loop can apply the
    // same null test to all eleven. With the tree from BuildMinigameSummaryTemplate only
    // escapeStateSwitch is set, so one row is bound and ten are skipped. The getters of skipped
    // rows are still called. A further switch needs a row here and an entry in the stored fields
    // at the end.
    const std::pair<Engine::Ref<SummarySwitch>*, std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>> switches[] = {
        {&rarityStateSwitch, viewModel->RarityStateSwitch()},
        {&tooltipStateSwitch, viewModel->TooltipVisible()},
        {&escapeStateSwitch, viewModel->EscapeStateSwitch()},
        {&newBadgeStateSwitch, viewModel->NewBagdeSwitchState()},
        {&scoreBadgeStateSwitch, viewModel->ScoreBagdeSwitchState()},
        {&rankingBadgeStateSwitch, viewModel->RankingBagdeSwitchState()},
        {&crossBadgeStateSwitch, viewModel->CrossBagdeSwitchState()},
        {&newBadgeValueStateSwitch, viewModel->NewBagdeValueSwitchState()},
        {&scoreBadgeValueStateSwitch, viewModel->ScoreBagdeValueSwitchState()},
        {&rankingBadgeValueStateSwitch, viewModel->RankingBagdeValueSwitchState()},
        {&crossBadgeValueStateSwitch, viewModel->CrossBagdeValueSwitchState()}};
    for (const auto& [target, source] : switches)
        if (*target) Bind().StateSwitch(*target, source);
}

void SummaryPreyDetailsView::PlayBadgeSound() {
    // Without a view model the call does nothing, so it may come before the panel has been set up
    // with a prey.
    if (viewModel) viewModel->PlayBadgeSound();
}

void MinigameSummaryView::CreateBindings() {
    TarskWindow::CreateBindings();
    // The lists belong to the window; its bindings are dropped before it is destroyed.
    using Icons = std::vector<Engine::Ref<PreyIconView>>;
    // The pointer is built from an empty owner, so it refers to the member vector but never
    // deletes it. An ordinary shared_ptr to a member would try to free part of the window. It also
    // keeps nothing alive, so the vector must outlast the binding.
    Bind().ViewList(std::shared_ptr<Icons>(std::shared_ptr<Icons>(), &primaryViews), viewModel->PrimaryPreys(),
                    preyIconTemplate);
    Bind().ViewList(std::shared_ptr<Icons>(std::shared_ptr<Icons>(), &secondaryViews), viewModel->SecondaryPreys(),
                    preyIconTemplate);
    Bind().ButtonClick(okButton, viewModel->CloseClicked());
    Bind().Setupable(preyDetails, viewModel->CurrentPrey());
    // The callback captures this, so it too must be gone before the window is. A null stage leaves
    // the bar and its text as they were. Progress and text are read when the callback runs rather
    // than bound one by one, and either widget may be missing.
    Bind().Action(viewModel->StageClearance(), [this](const std::shared_ptr<ZEV::MVVM::ProgressViewModel>& stage) {
        if (!stage) return;
        if (progress) progress->Setup(stage->Progress()->Value());
        if (progressText) progressText->SetText(stage->Text()->Value());
    });
    Bind().Text(killedZombieText, viewModel->PrimaryKillProgressText());
    Bind().Text(secondaryPreyHeaderText, viewModel->SecondaryKillProgressText());
    Bind().Setupable(summaryScore, viewModel->SummaryDetails());
    // The switch is bound on its own, separately from the reward view below, so the reward area's
    // state is published even in a layout without that view.
    Bind().StateSwitch(rewardVisible, viewModel->RewardsVisibleState());
    if (reward) Bind().Setupable(reward, viewModel->Reward());
}

} // namespace Tarsk::Views

// The stored fields of MinigameSummaryView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::SmallBuffIconView, Engine::UIBehaviour, icon)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MinigameSummaryScoreDetailView, Engine::UIBehaviour, title, points,
                             colorStateSwitch, buffIconTemplate)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MinigameSummaryScoreDetailsView, Engine::UIBehaviour, detailTemplate,
                             summaryScore)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::PreyIconView, Engine::UIBehaviour, button, icon, escapedStateSwitch,
                             selectedStateSwitch, rarityStateSwitch)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::SummaryPreyDetailsView, Engine::UIBehaviour, pointsText, preyNameText,
                             rankText, icon, starsGrid, rarityStateSwitch, tooltipStateSwitch, escapeStateSwitch,
                             newBadgeStateSwitch, scoreBadgeStateSwitch, rankingBadgeStateSwitch, crossBadgeStateSwitch,
                             newBadgeValueStateSwitch, scoreBadgeValueStateSwitch, rankingBadgeValueStateSwitch,
                             crossBadgeValueStateSwitch)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MinigameSummaryView, TarskWindow<ViewModels::MinigameSummaryViewModel>,
                             preyIconTemplate, primaryViews, secondaryViews, okButton, preyDetails, progress,
                             progressText, killedZombieText, secondaryPreyHeaderText, summaryScore, rewardVisible,
                             reward)
