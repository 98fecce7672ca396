#include "game/audio/SfxData.h"

// The stored fields of SfxData's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Architecture::SO::WeaponSFXData, Engine::DataAsset, shoot)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Architecture::SO::PreySFXData, Engine::DataAsset, attack, idle, dead, alert)
