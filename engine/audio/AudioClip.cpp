/*
 * Creates clip records from checked numbers; no audio data is involved. The arguments are tested
 * before the object is made, so a refused call leaves no half-filled clip. A clip of 22050 samples
 * at 44100 Hz has a length of 0.5 seconds.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Exceptions.h"

namespace Engine {

Ref<AudioClip> AudioClip::Create(const std::string& name, int samples, int channels, int frequency) {
    if (samples < 0) throw ArgumentException("Length of created clip must be larger than 0");
    if (channels <= 0) throw ArgumentException("Number of channels in created clip must be greater than 0");
    if (frequency <= 0) throw ArgumentException("Frequency in created clip must be greater than 0");
    auto clip = Object::Create<AudioClip>();
    clip->SetName(name);
    clip->samples_ = samples;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    return clip;
}

} // namespace Engine

// The stored fields of AudioClip's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::AudioClip, Object, samples_, channels_, frequency_)
