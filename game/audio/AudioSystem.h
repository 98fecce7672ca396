#pragma once
// Set up by the context: instantiates the interface source and the two ambient sources, loads the
// global mixer, and from then on steers the snapshot blend, the mute parameters and the ambient
// cross-fade. Before set-up every call but creating is a NullReferenceException that touches nothing.
// ReloadImpl hands everything the set-up loaded or instantiated back to the loader.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/tasks/Task.h"
#include "game/audio/IAudioSystem.h"
#include "game/context/GameSettings.h"
#include "game/context/System.h"

namespace Tarsk::Systems {

class TemplateSystem;

class AudioSystem : public System, public virtual IAudioSystem {
public:
    // The two ambient sources: the outgoing track fades out from full volume and stops at the end,
    // the incoming one fades in from silence (out-cubic).
    class SoundBlendBuffer {
    public:
        SoundBlendBuffer(Engine::Ref<Engine::AudioSource> main, Engine::Ref<Engine::AudioSource> secondary);
        // Kills both running fades where they are (a killed fade-out does not stop its source).
        void FadeToNextTrack(const Engine::Ref<Engine::AudioClip>& next, float duration);
        int Active() const { return active; }
        float MaxVolume() const { return maxVol; }

    private:
        void DoInterleave(const Engine::Ref<Engine::AudioClip>& next, float duration);

        std::array<Engine::Ref<Engine::AudioSource>, 2> buffers;
        int active = 0;
        float maxVol = 1;
    };

    explicit AudioSystem(Project::Settings::GameSettings& settings);

    void ApplyMuteSettings() override;
    void PlayOneShot(const Engine::Ref<Architecture::SO::AudioEvent>& audioEvent) override;
    void PlayAmbient(Code::Audio::AmbientAudio location) override;
    AudioSystem& SetWeight(SnapshotName name, float weight) override;
    AudioSystem& Reset() override;
    void Transition(float timeToReach) override;
    // The same transition, then the mute applied again after timeToReach seconds of scaled time.
    Engine::Task<> AsyncTransition(float timeToReach);

    // For tests and tools.
    const std::vector<float>& Weights() const { return weights; }
    Engine::Ref<Engine::AudioMixer> Mixer() const { return mixer; }
    Engine::Ref<Engine::AudioSource> UiAudioSource() const { return uiAudioSource; }
    Engine::Ref<Engine::AudioSource> AmbientAudioSource() const { return ambientAudioSource; }
    Engine::Ref<Engine::AudioSource> AmbientAudioSource2() const { return ambientAudioSource2; }

protected:
    Engine::Task<> InitImpl() override;
    void ReloadImpl() override;

private:
    void RequireSetUp() const;
    static Engine::Task<> WaitAndApplyMute(std::weak_ptr<System> self, float timeToReach);

    Engine::Ref<Engine::AudioMixer> mixer;
    std::vector<Engine::Ref<Engine::AudioMixerSnapshot>> snapshots;
    std::vector<float> weights;
    Engine::Ref<Engine::AudioSource> uiAudioSource;
    Engine::Ref<Engine::AudioSource> ambientAudioSource;
    Engine::Ref<Engine::AudioSource> ambientAudioSource2;
    std::map<Code::Audio::AmbientAudio, Engine::Ref<Engine::AudioClip>> locationToClip;
    Code::Audio::AmbientAudio currentAmbientAudio = Code::Audio::AmbientAudio::None;
    std::optional<SoundBlendBuffer> blendBuffer;
    float blendTimeSec = 1;

    // What the set-up took from the loader, given back by ReloadImpl.
    std::shared_ptr<TemplateSystem> templates;
    std::optional<Engine::Task<Engine::Ref<Engine::SceneObject>>> warmUp;
    std::vector<Engine::Ref<Engine::SceneObject>> instances;
};

} // namespace Tarsk::Systems
