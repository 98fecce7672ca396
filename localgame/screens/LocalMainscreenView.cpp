#include "localgame/screens/LocalMainscreenView.h"

// The stored fields of LocalMainscreenView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LocalMainscreenView, TarskWindow<ViewModels::LocalMainscreenViewModel>,
                             beginMinigameButton, lurePanel, weaponPanel, buffs)
