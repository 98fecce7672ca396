/*
 * Binds the window's strip, stats block and trait rows to the view model's observables. A part
 * that is not set gets no binding, so a partly filled window still binds the rest.
 */
#include "metagame/screens/weapons/WeaponWindowView.h"

#include "metagame/screens/weapons/WeaponLocationCardView.h"
#include "metagame/screens/weapons/WeaponStatsView.h"
#include "metagame/screens/weapons/WeaponTraitView.h"

namespace Tarsk::Views {

void WeaponWindowView::CreateBindings() {
    TarskWindow::CreateBindings();
    const auto& vm = this->viewModel;
    // The wrapper and its View() can each be none, so both are checked.
    if (locations && locations->View()) Bind().Setupable(locations->View(), vm->Locations());
    if (stats && stats->View()) Bind().Setupable(stats->View(), vm->Stats());
    if (traitTemplate) Bind().ViewList(traits, vm->Traits(), traitTemplate);
}

} // namespace Tarsk::Views

// The stored fields of WeaponWindowView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponWindowView, TarskWindow<ViewModels::WeaponWindowViewModel>,
                             locations, stats, traitTemplate)
