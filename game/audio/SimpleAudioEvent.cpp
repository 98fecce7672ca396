#include "game/audio/SimpleAudioEvent.h"

#include "engine/math/Random.h"

namespace Tarsk::Architecture::SO {

void SimpleAudioEvent::Play(const Engine::Ref<Engine::AudioSource>& source) {
    source->PlayOneShot(clip, Engine::Random::Global()->Range(volumeRange.minValue, volumeRange.maxValue));
}

} // namespace Tarsk::Architecture::SO
