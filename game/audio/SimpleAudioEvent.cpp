/*
 * Hands the clip to the given source with a volume scale drawn anew on each call; nothing is
 * remembered between calls.
 */
#include "game/audio/SimpleAudioEvent.h"

#include "engine/math/Random.h"

namespace Tarsk::Architecture::SO {

void SimpleAudioEvent::Play(const Engine::Ref<Engine::AudioSource>& source) {
    // The default range of 1 to 1 leaves a single scale to draw, 1.
    source->PlayOneShot(clip, Engine::Random::Global()->Range(volumeRange.minValue, volumeRange.maxValue));
}

} // namespace Tarsk::Architecture::SO

// The stored fields of SimpleAudioEvent's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Architecture::SO::VolumeRange, minValue, maxValue)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Architecture::SO::SimpleAudioEvent, AudioEvent, volumeRange, clip)
