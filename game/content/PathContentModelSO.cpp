#include "game/content/PathContentModelSO.h"

// The stored fields of PathContentModelSO's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Assets::Tarsk::Content::Model::PathContentModelSO, Engine::DataAsset, content)
