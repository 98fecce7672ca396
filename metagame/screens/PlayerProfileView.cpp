#include "metagame/screens/PlayerProfileView.h"

// The stored fields of PlayerProfileView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::PlayerProfileView, TarskWindow<ViewModels::PlayerProfileViewModel>)
