/*
 * Plays the game's global sound through one mixer and three sources: one for one-shot events and
 * two that take turns with the ambient track. InitImpl must finish first; it awaits the templates
 * and the mixer, then fills the members that RequireSetUp tests. Reset and SetWeight only stage
 * snapshot weights, which reach the mixer through Transition or AsyncTransition, and both write
 * the mute settings again afterwards. ReloadImpl returns the loaded objects and clears the set-up
 * state.
 */
#include "game/audio/AudioSystem.h"

#include <algorithm>
#include <string>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/context/IContext.h"
#include "game/context/ISettingsSystem.h"
#include "game/context/TemplateSystem.h"

namespace Tarsk::Systems {

using Engine::AudioSource;
using Engine::Ref;

namespace {
// Written to a volume parameter while it is muted; the unmuted value is 0.
constexpr float silence = -80;
constexpr const char* uiTemplate = "global_ui_audio";
constexpr const char* ambientTemplate = "global_ambient_audio";
constexpr const char* mixerAsset = "GlobalAudioMixer";
// The order must match SnapshotName, whose values index the weights: Stealth is 2, so weights[2]
// belongs to the third name here.
constexpr const char* snapshotNames[] = {"Base", "Preparation", "Stealth", "Rush"};
} // namespace

// ---- SoundBlendBuffer ---------------------------------------------------------------------------------

AudioSystem::SoundBlendBuffer::SoundBlendBuffer(Ref<AudioSource> main, Ref<AudioSource> secondary)
    : buffers{std::move(main), std::move(secondary)}, maxVol(buffers[0]->volume()) {
    // The main source's volume has already been read into maxVol as the full level for both
    // sources. That relies on buffers being declared before maxVol in the class.
    buffers[1]->SetVolume(0);
    buffers[1]->Stop();
}

// Old fades must end first: they would keep writing volumes against the new ones, and a finished
// old fade-out could stop the source that has just taken the new track.
void AudioSystem::SoundBlendBuffer::FadeToNextTrack(const Ref<Engine::AudioClip>& next, float duration) {
    for (const Ref<AudioSource>& source : buffers)
        Engine::Tweens::Kill(source, false);
    DoInterleave(next, duration);
}

void AudioSystem::SoundBlendBuffer::DoInterleave(const Ref<Engine::AudioClip>& next, float duration) {
    // A local copy, captured by value, so the fade keeps its own source after active flips and
    // does not depend on this buffer, which ReloadImpl may destroy.
    Ref<AudioSource> outgoing = buffers[active];
    Engine::Tweens::FromTo([outgoing](float v) { outgoing->SetVolume(v); }, maxVol, 0.0f, duration)
        .SetTarget(outgoing)
        .OnComplete([outgoing] {
            // The source may be gone by the time the fade completes.
            if (outgoing) outgoing->Stop();
        });
    // Flips 0 to 1 and 1 to 0, so the next call fades out the source started here.
    active = (active + 1) % 2;
    Ref<AudioSource> incoming = buffers[active];
    incoming->SetClip(next);
    Engine::Tweens::FromTo([incoming](float v) { incoming->SetVolume(v); }, 0.0f, maxVol, duration)
        .SetEase(Engine::EaseType::OutCubic)
        .SetTarget(incoming);
    incoming->Play();
}

// ---- AudioSystem --------------------------------------------------------------------------------------

AudioSystem::AudioSystem(Project::Settings::GameSettings& settings)
    : locationToClip(settings.GetAmbientAudio()), blendTimeSec(settings.musicBlendTimeSec) {}

void AudioSystem::RequireSetUp() const {
    if (!mixer || !blendBuffer) throw Engine::NullReferenceException();
}

Engine::Task<> AudioSystem::InitImpl() {
    // Holds the system alive in the coroutine frame across the awaits below.
    auto keepAlive = shared_from_this();
    std::shared_ptr<IContext> context = Context();
    templates = context ? context->Get<TemplateSystem>() : nullptr;
    if (!templates) throw Engine::NullReferenceException();
    // Started without waiting, so the ambient template loads while the interface one is fetched.
    // The task is kept so that ReloadImpl can release this load as well.
    warmUp = templates->LoadAsset<Engine::SceneObject>(ambientTemplate);

    Ref<Engine::SceneObject> ui = co_await templates->Get(uiTemplate);
    // Each instance is recorded as soon as it arrives, so ReloadImpl can release it even if a
    // later step throws.
    instances.push_back(ui);
    Ref<Engine::SceneObject> ambient = co_await templates->Get(ambientTemplate);
    instances.push_back(ambient);
    Ref<Engine::SceneObject> ambient2 = co_await templates->Get(ambientTemplate);
    instances.push_back(ambient2);
    Ref<AudioSource> uiSource = ui->GetComponent<AudioSource>();
    Ref<AudioSource> ambientSource = ambient->GetComponent<AudioSource>();
    Ref<AudioSource> ambientSource2 = ambient2->GetComponent<AudioSource>();
    if (!uiSource || !ambientSource || !ambientSource2) throw Engine::NullReferenceException();
    ambient2->SetName(ambient2->name() + "-2");

    Ref<Engine::AudioMixer> loadedMixer = co_await templates->LoadAsset<Engine::AudioMixer>(mixerAsset);
    if (!loadedMixer) throw Engine::NullReferenceException();

    for (const Ref<Engine::SceneObject>& object : instances)
        Engine::Object::DontDestroyOnLoad(object);
    // No await follows from here on, so the members are filled without a suspension in between.
    uiAudioSource = uiSource;
    ambientAudioSource = ambientSource;
    ambientAudioSource2 = ambientSource2;
    blendBuffer.emplace(ambientAudioSource, ambientAudioSource2);
    std::vector<Ref<Engine::AudioMixerGroup>> groups = loadedMixer->FindMatchingGroups("UI");
    if (groups.empty()) throw Engine::ArgumentOutOfRangeException("UI");
    uiAudioSource->SetOutputAudioMixerGroup(groups.front());
    snapshots.clear();
    for (const char* name : snapshotNames)
        snapshots.push_back(loadedMixer->FindSnapshot(name));
    weights.assign(snapshots.size(), 0.0f);
    weights[static_cast<int>(SnapshotName::Base)] = 1;
    // Set after the sources, snapshots and weights, because RequireSetUp takes it as a sign of
    // readiness, and before ApplyMuteSettings, which throws without it.
    mixer = loadedMixer;
    ApplyMuteSettings();
}

void AudioSystem::ApplyMuteSettings() {
    if (!mixer) throw Engine::NullReferenceException();
    std::shared_ptr<IContext> context = Context();
    std::shared_ptr<ISettingsSystem> settings = context ? context->Get<ISettingsSystem>() : nullptr;
    if (!settings) throw Engine::NullReferenceException();
    mixer->SetFloat("sfxVol", settings->GetIsAudioMuted() ? silence : 0);
    mixer->SetFloat("musicVol", settings->GetIsMusicMuted() ? silence : 0);
}

// Needs only the interface source, so it does not go through RequireSetUp.
void AudioSystem::PlayOneShot(const Ref<Architecture::SO::AudioEvent>& audioEvent) {
    if (!uiAudioSource || !audioEvent) throw Engine::NullReferenceException();
    audioEvent->Play(uiAudioSource);
}

void AudioSystem::PlayAmbient(Code::Audio::AmbientAudio location) {
    // Asking for the current location again does not restart its track. The starting value is
    // None.
    if (location == currentAmbientAudio) return;
    auto found = locationToClip.find(location);
    if (found == locationToClip.end() || !found->second) {
        Engine::Debug::LogWarning("AudioSystem.PlayAmbient: there is no AudioClip for " +
                                  Code::Audio::ToString(location) + "!");
        return;
    }
    RequireSetUp();
    // Recorded only once the clip and the set-up have been checked, so a refused request can be
    // repeated and is not mistaken for the current track.
    currentAmbientAudio = location;
    blendBuffer->FadeToNextTrack(found->second, blendTimeSec);
}

AudioSystem& AudioSystem::SetWeight(SnapshotName name, float weight) {
    RequireSetUp();
    // A negative value becomes a huge unsigned number, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(name));
    if (index >= weights.size()) throw Engine::ArgumentOutOfRangeException("name");
    weights[index] = weight;
    return *this;
}

// Clears Base too, so set a weight before the next transition:
// Reset().SetWeight(SnapshotName::Stealth, 1) leaves 0, 0, 1, 0.
AudioSystem& AudioSystem::Reset() {
    RequireSetUp();
    std::fill(weights.begin(), weights.end(), 0.0f);
    return *this;
}

void AudioSystem::Transition(float timeToReach) {
    RequireSetUp();
    mixer->TransitionToSnapshots(snapshots, weights, timeToReach);
    ApplyMuteSettings();
}

// Not a coroutine itself: the set-up check and the transition run during the call, and only the
// wait lies in the returned task.
Engine::Task<> AudioSystem::AsyncTransition(float timeToReach) {
    RequireSetUp();
    mixer->TransitionToSnapshots(snapshots, weights, timeToReach);
    return WaitAndApplyMute(weak_from_this(), timeToReach);
}

// Static with a weak pointer, so a pending wait does not keep the system alive; if it is gone by
// then, nothing is applied.
Engine::Task<> AudioSystem::WaitAndApplyMute(std::weak_ptr<System> self, float timeToReach) {
    co_await Engine::Delay(timeToReach, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update);
    if (auto system = std::dynamic_pointer_cast<AudioSystem>(self.lock())) system->ApplyMuteSettings();
}

void AudioSystem::ReloadImpl() {
    // Without a loader, nothing was taken. A repeated call finds the instances, warm-up task and
    // mixer already cleared, so nothing is released twice.
    if (!templates) return;
    for (const Ref<Engine::SceneObject>& object : instances)
        templates->Release(object);
    instances.clear();
    if (warmUp) {
        std::weak_ptr<TemplateSystem> loader = templates;
        auto* state = warmUp->state().get();
        // The warm-up may still be running, so its release is tied to completion. It happens only
        // if the load succeeded and the loader still exists.
        warmUp->OnCompleted([loader, state] {
            auto system = loader.lock();
            if (system && state && state->status() == Engine::TaskStatus::Succeeded)
                system->ReleaseAsset(state->Get());
        });
        warmUp.reset();
    }
    if (mixer) templates->ReleaseAsset(mixer);
    mixer = nullptr;
    uiAudioSource = ambientAudioSource = ambientAudioSource2 = nullptr;
    blendBuffer.reset();
    snapshots.clear();
    weights.clear();
}

} // namespace Tarsk::Systems
