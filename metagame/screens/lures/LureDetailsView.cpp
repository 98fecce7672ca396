/*
 * Connects the lure panel and its stat rows to their view models. The panel hands a separate stat
 * view model to each of its three nested stat views, and those bind their own texts and upgrade
 * state. In both classes the base bindings are made first.
 */
#include "metagame/screens/lures/LureDetailsView.h"

namespace Tarsk::Views {

void LureDetailsSingleStatView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    // Name and unit are plain strings fixed when the view model is made; the two amounts below are
    // observables.
    Bind().Text(nameText, vm->NameText());
    Bind().Text(unitText, vm->UnitText());
    Bind().Text(amountText, vm->AmountText());
    Bind().Text(nextAmountText, vm->NextAmountText());
    Bind().StateSwitch(upgradeStateSwitch, vm->UpgradeStateSwitch());
}

void LureDetailsView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    Bind().Text(nameText, vm->Name());
    Bind().Text(descriptionText, vm->Description());
    Bind().Text(levelText, vm->Level());
    Bind().Text(bestScore, vm->BestScore());
    Bind().AddressableImage(typeIcon, vm->TypeIcon());
    Bind().Setupable(threat, vm->Threat());
    Bind().Setupable(spawn, vm->Spawn());
    Bind().Setupable(hp, vm->Hp());
    // View() is called on the wrapper right here, so the wrapper has to be tested before the view
    // it holds.
    if (bestKillViewWrapper && bestKillViewWrapper->View())
        Bind().Setupable(bestKillViewWrapper->View(), vm->BestKillViewModel());
    if (ToolTip) Bind().Tooltip(ToolTip, vm->ShowTooltipCommand());
}

} // namespace Tarsk::Views

// The stored fields of LureDetailsView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LureDetailsSingleStatView, Engine::UIBehaviour, nameText, amountText,
                             nextAmountText, unitText, upgradeStateSwitch)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LureDetailsView, Engine::UIBehaviour, typeIcon, bestScore, threat, spawn,
                             hp, nameText, descriptionText, levelText, ToolTip, bestKillViewWrapper)
