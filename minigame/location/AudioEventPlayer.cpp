#include "minigame/location/AudioEventPlayer.h"

// The stored fields of AudioEventPlayer's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Minigame::AudioEventPlayer, Engine::Behaviour, AudioEvent, source)
