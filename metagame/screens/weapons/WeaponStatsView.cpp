/*
 * Binds the weapon's five texts to their labels and lists the fields stored for the view and its
 * holder.
 */
#include "metagame/screens/weapons/WeaponStatsView.h"

#include <utility>

namespace Tarsk::Views {

void WeaponStatsView::CreateBindings() {
    TarskView::CreateBindings();
    const auto& vm = this->viewModel;
    // The pairs can share one list because all five accessors return the same observable type. A
    // missing label is skipped and the others are still bound.
    for (auto [label, text] : {std::pair{nameText, vm->Name()}, std::pair{description, vm->Description()},
                               std::pair{damageText, vm->Damage()}, std::pair{recoil, vm->Recoil()},
                               std::pair{rateOfFire, vm->RateOfFire()}})
        if (label) Bind().Text(label, text);
}

} // namespace Tarsk::Views

// The stored fields of WeaponStatsView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponStatsView, Engine::UIBehaviour, nameText, description, damageText,
                             recoil, rateOfFire)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponStatsViewWrapper, ViewWrapper<WeaponStatsView>)
