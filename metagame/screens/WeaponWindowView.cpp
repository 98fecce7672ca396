#include "metagame/screens/WeaponWindowView.h"

// The stored fields of WeaponWindowView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::WeaponWindowView, TarskWindow<ViewModels::WeaponWindowViewModel>)
