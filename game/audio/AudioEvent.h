#pragma once
// A sound event designers author as a data asset; played on whichever source the caller owns.
#include "engine/audio/AudioSource.h"
#include "engine/scene/DataAsset.h"

namespace Tarsk::Architecture::SO {

class AudioEvent : public Engine::DataAsset {
public:
    virtual void Play(const Engine::Ref<Engine::AudioSource>& source) = 0;
    ENGINE_DECLARE_FIELDS(AudioEvent)
};

} // namespace Tarsk::Architecture::SO
