#include "game/content/WeaponContentModelSO.h"

// The stored fields of WeaponContentModelSO's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Content::Model::Animals::WeaponContentModelSO, Engine::DataAsset, content)
