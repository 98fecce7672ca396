#pragma once
// A sound player as a record: nothing is heard. Playback runs on the unscaled frame delta (the time
// scale does not slow audio) at |pitch| speed; a source that does not loop stops once its clip has
// played. Every play, stop and one-shot is recorded for tests. Disabling the source or deactivating
// its object stops it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class AudioSource : public Behaviour {
public:
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1;
        float time = 0; // Time::unscaledTime when it was played
    };

    AudioSource() = default;
    ~AudioSource() override;

    Ref<AudioClip> clip() const { return clip_; }
    void SetClip(const Ref<AudioClip>& clip) { clip_ = clip; }
    float volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    // Clamped to [-3, 3].
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    Ref<AudioMixerGroup> outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(const Ref<AudioMixerGroup>& group) { output_ = group; }

    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }

    // From the start of the clip; without a clip nothing happens. On a disabled source or inactive
    // object it warns and does nothing.
    void Play();
    void Stop();
    // Recorded; changes neither clip nor isPlaying. Without a clip it warns.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);

    int playCount() const { return playCount_; }
    int stopCount() const { return stopCount_; }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

    ENGINE_DECLARE_FIELDS(AudioSource)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct AudioRuntime;
    void Advance(double dt);
    void Halt();

    Ref<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    Ref<AudioMixerGroup> output_;

    bool playing_ = false;
    bool enabledOnce_ = false;
    double time_ = 0;
    int playCount_ = 0;
    int stopCount_ = 0;
    std::vector<OneShot> oneShots_;
};

} // namespace Engine
