#pragma once
// The sound sets weapon and prey controllers of the hunt play on their own sources.
#include "game/audio/AudioEvent.h"

namespace Tarsk::Architecture::SO {

class WeaponSFXData : public Engine::DataAsset {
public:
    Engine::Ref<AudioEvent> shoot;
    ENGINE_DECLARE_FIELDS(WeaponSFXData)
};

class PreySFXData : public Engine::DataAsset {
public:
    Engine::Ref<AudioEvent> attack;
    Engine::Ref<AudioEvent> idle;
    Engine::Ref<AudioEvent> dead;
    Engine::Ref<AudioEvent> alert;
    ENGINE_DECLARE_FIELDS(PreySFXData)
};

} // namespace Tarsk::Architecture::SO
