/*
 * Writes the six texts of the tier table, a chance and a value range each for gold, silver and
 * bronze, into their labels. The view model hands over finished strings, so the view does no
 * formatting.
 */
#include "metagame/screens/weapons/WeaponTraitRerollChancesView.h"

namespace Tarsk::Views {

void WeaponTraitRerollChancesView::CreateBindings() {
    TarskView::CreateBindings();
    const auto& vm = this->viewModel;
    // Both halves have the same types in each pair, which lets one loop serve them.
    for (auto [label, text] : {std::pair{chanceForGold, vm->ChanceForGold()}, std::pair{chanceForSilver, vm->ChanceForSilver()},
                               std::pair{chanceForBronze, vm->ChanceForBronze()}, std::pair{valueForGold, vm->ValueForGold()},
                               std::pair{valueForSilver, vm->ValueForSilver()}, std::pair{valueForBronze, vm->ValueForBronze()}})
        if (label) Bind().Text(label, text);
}

} // namespace Tarsk::Views

// The stored fields of WeaponTraitRerollChancesView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponTraitRerollChancesView, Engine::UIBehaviour, chanceForGold,
                             chanceForSilver, chanceForBronze, valueForGold, valueForSilver, valueForBronze)
