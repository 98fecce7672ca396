#include "game/audio/AudioEvent.h"

// The stored fields of AudioEvent's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Architecture::SO::AudioEvent, Engine::DataAsset)
