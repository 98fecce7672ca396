#include "game/content/ScoringSettingsSO.h"

// The stored fields of ScoringSettingsSO's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Content::Model::Minigame::ScoringSettingsSO, Engine::DataAsset, contentModel)
