#pragma once
// One clip as a one-shot over whatever the source plays, at a volume scale drawn uniformly from the
// range by the engine's global generator.
#include "engine/audio/AudioClip.h"
#include "game/audio/AudioEvent.h"

namespace Tarsk::Architecture::SO {

struct VolumeRange {
    float minValue = 1;
    float maxValue = 1;
    ENGINE_DECLARE_FIELDS(VolumeRange)
};

class SimpleAudioEvent : public AudioEvent {
public:
    VolumeRange volumeRange;
    Engine::Ref<Engine::AudioClip> clip;

    void Play(const Engine::Ref<Engine::AudioSource>& source) override;
    ENGINE_DECLARE_FIELDS(SimpleAudioEvent)
};

} // namespace Tarsk::Architecture::SO
