#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/time/Time.h"

namespace Engine {

// The playing sources, advanced once per frame in the Update phase.
struct AudioRuntime {
    static AudioRuntime& Get() {
        static AudioRuntime* runtime = new AudioRuntime(); // lives for the process: hooks point at it
        return *runtime;
    }
    AudioRuntime() {
        Application::AddFrameHook(FramePhase::Update, 200, [this] { Step(); });
        Application::AddResetHook([this] { playing.clear(); });
    }
    void Add(AudioSource* source) {
        if (std::find(playing.begin(), playing.end(), source) == playing.end()) playing.push_back(source);
    }
    void Remove(AudioSource* source) { std::erase(playing, source); }
    void Step() {
        // A snapshot: a source that stops leaves the list.
        stepping.assign(playing.begin(), playing.end());
        const double dt = Time::unscaledDeltaTime();
        for (AudioSource* source : stepping)
            source->Advance(dt);
    }
    std::vector<AudioSource*> playing;
    std::vector<AudioSource*> stepping;
};

// Hooks do not run in edit mode, so a source may go without OnDisable: the list never keeps it.
AudioSource::~AudioSource() {
    AudioRuntime::Get().Remove(this);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    ++playCount_;
    playing_ = true;
    time_ = pitch_ < 0 ? clip_->length() : 0;
    AudioRuntime::Get().Add(this);
}

void AudioSource::Stop() {
    ++stopCount_;
    Halt();
}

void AudioSource::Halt() {
    playing_ = false;
    time_ = 0;
    AudioRuntime::Get().Remove(this);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with a null AudioClip.");
        return;
    }
    oneShots_.push_back({clip, volumeScale, Time::unscaledTime()});
}

void AudioSource::Advance(double dt) {
    if (!playing_) return;
    if (!clip_ || IsDestroyed()) return Halt();
    const double length = clip_->length();
    time_ += dt * pitch_;
    // Frame deltas summed in floating point may fall a hair short of the end; that counts as the end.
    const double slack = length * 1e-6;
    if (time_ > slack && time_ < length - slack) return;
    if (pitch_ > 0 && time_ <= slack) return;
    if (!loop_ || length <= 0) return Halt();
    time_ = std::fmod(time_, length);
    if (time_ < 0) time_ += length;
}

void AudioSource::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    if (playing_) Halt();
}

} // namespace Engine

// The stored fields of AudioSource's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::AudioSource, Behaviour, clip_, volume_, pitch_, loop_, mute_, playOnAwake_,
                             output_)
