#include "metagame/screens/levelup/LevelUpUnlockableView.h"

// The stored fields of LevelUpUnlockableView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LevelUpUnlockableView, Engine::UIBehaviour, icon)
