#include "metagame/screens/WeaponTraitRerollView.h"

// The stored fields of WeaponTraitRerollView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponTraitRerollView, TarskWindow<ViewModels::WeaponTraitRerollViewModel>)
