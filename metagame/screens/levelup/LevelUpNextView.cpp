#include "metagame/screens/levelup/LevelUpNextView.h"

// The stored fields of LevelUpNextView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LevelUpNextView, Engine::UIBehaviour, levelText, locationText,
                             unlockableViews, unlockableTemplate)
