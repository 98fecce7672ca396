#pragma once
// The one owner of the game's global sound: the mixer's snapshot blend and mute, the interface source
// and the ambient track of the current screen.
#include <cstdint>

#include "engine/scene/Ref.h"
#include "game/audio/AmbientAudio.h"
#include "game/audio/AudioEvent.h"
#include "game/context/ISystem.h"

namespace Tarsk::Systems {

class AudioSystem;

class IAudioSystem : public virtual ISystem {
public:
    // Index into the snapshot and weight arrays; the names are the mixer's snapshot names.
    enum class SnapshotName : std::int32_t { Base = 0, Preparation = 1, Stealth = 2, Rush = 3 };

    virtual void ApplyMuteSettings() = 0;
    virtual void PlayOneShot(const Engine::Ref<Architecture::SO::AudioEvent>& audioEvent) = 0;
    virtual void PlayAmbient(Code::Audio::AmbientAudio location) = 0;
    // ArgumentOutOfRangeException for a name outside the enumeration.
    virtual AudioSystem& SetWeight(SnapshotName name, float weight) = 0;
    virtual AudioSystem& Reset() = 0;
    virtual void Transition(float timeToReach) = 0;
};

} // namespace Tarsk::Systems
