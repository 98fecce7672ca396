#include "metagame/screens/levelup/LevelUpView.h"

// The stored fields of LevelUpView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LevelUpView, TarskWindow<ViewModels::LevelUpViewModel>, levelText,
                             nextVisible, nextView, claimButton)
