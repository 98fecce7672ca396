#pragma once
// Plays its sound event on its audio source every time it is enabled.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEvent.h"

namespace Tarsk::Code::Minigame {

class AudioEventPlayer : public Engine::Behaviour {
public:
    Engine::Ref<Architecture::SO::AudioEvent> AudioEvent;
    Engine::Ref<Engine::AudioSource> source;

    ENGINE_DECLARE_FIELDS(AudioEventPlayer)

protected:
    void OnEnable() override {
        if (AudioEvent) AudioEvent->Play(source);
    }
};

} // namespace Tarsk::Code::Minigame
