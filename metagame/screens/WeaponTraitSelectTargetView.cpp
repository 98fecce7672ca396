#include "metagame/screens/WeaponTraitSelectTargetView.h"

// The stored fields of WeaponTraitSelectTargetView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponTraitSelectTargetView,
                             TarskWindow<ViewModels::WeaponTraitSelectTargetViewModel>)
