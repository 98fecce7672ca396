/*
 * Collects the sound event references in one settings struct: named events plus a list for combo
 * levels. It is plain data and plays nothing itself.
 */
#pragma once
// The hunt's sound events.
#include <vector>

#include "engine/scene/Fields.h"
#include "game/audio/AudioEvent.h"

namespace Project::Settings {

struct AudioSettings {
    using EventRef = Engine::Ref<Tarsk::Architecture::SO::AudioEvent>;
    EventRef weakpoint;
    EventRef weakpointKill;
    EventRef stealthKill;
    EventRef reward;
    EventRef hunt;
    EventRef comboBroken;
    EventRef comboIncrease;
    // One per combo level.
    std::vector<EventRef> comboLevels;
    ENGINE_DECLARE_FIELDS(AudioSettings)
};

} // namespace Project::Settings
