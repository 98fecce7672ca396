#pragma once
// How the score sums weigh into the summary's display buckets, and the look of each combo level.
#include <vector>

#include "core/base/SerializableDictionary.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/VertexGradient.h"

namespace Project::Settings {

struct ScoringViewSettings {
    enum class DisplayBucket { PrimaryKill = 0, SecondaryKill = 1, Barrier = 2, ComboAndSkill = 3 };

    // The weight of one score category in each bucket; a missing key weighs 0.
    struct ScoreSettings {
        ZEV::Base::SerializableDictionary<DisplayBucket, float> displayBuckets;
        ENGINE_DECLARE_FIELDS(ScoreSettings)
    };
    struct Level {
        Engine::Ref<Engine::SceneObject> splash;
        Engine::VertexGradient counterTextColor;
        ENGINE_DECLARE_FIELDS(Level)
    };
    struct ComboSettings {
        std::vector<Level> levels;
        ENGINE_DECLARE_FIELDS(ComboSettings)
    };

    ScoreSettings primaryKillSettings;
    ScoreSettings secondaryKillSettings;
    ScoreSettings stealthKillSettings;
    ScoreSettings weakPointKillSettings;
    ScoreSettings barrierSettings;
    ComboSettings comboSettings;
    ENGINE_DECLARE_FIELDS(ScoringViewSettings)
};

ENGINE_ENUM_NAMES(ScoringViewSettings::DisplayBucket, PrimaryKill, SecondaryKill, Barrier, ComboAndSkill)

} // namespace Project::Settings
