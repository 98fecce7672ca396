#pragma once
// A sound as a record: its sample count, channels and rate; nothing is decoded or heard.
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

// Kinds of audio data a download can name.
enum class AudioType {
    Unknown = 0,
    Aiff = 2,
    It = 10,
    Mod = 12,
    Mpeg = 13,
    OggVorbis = 14,
    S3m = 17,
    Wav = 20,
    Xm = 21
};

class AudioClip : public Object {
public:
    AudioClip() = default;
    // Samples per channel; channels and frequency must be positive (ArgumentException).
    static Ref<AudioClip> Create(const std::string& name, int samples, int channels, int frequency);

    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Seconds: samples / frequency.
    float length() const {
        return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0;
    }

    ENGINE_DECLARE_FIELDS(AudioClip)

private:
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
};

} // namespace Engine
