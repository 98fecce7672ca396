#include "game/content/PreyContentModelSO.h"

// The stored fields of PreyContentModelSO's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Content::Model::Animals::PreyContentModelSO, Engine::DataAsset, content)
