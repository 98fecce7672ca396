#pragma once
// The minigame's scoring rules as an engine data asset, for editor-made test setups.
#include "engine/scene/DataAsset.h"
#include "game/content/ContentFieldTraits.h"
#include "game/content/ScoringSettings.h"

template <>
struct Engine::FieldTraits<Tarsk::Content::Model::Minigame::ScoringSettings>
    : Tarsk::Utils::ContentRecordFieldTraits<Tarsk::Content::Model::Minigame::ScoringSettings> {};

namespace Tarsk::Content::Model::Minigame {

class ScoringSettingsSO : public Engine::DataAsset {
public:
    ScoringSettings contentModel;

    ENGINE_DECLARE_FIELDS(ScoringSettingsSO)
};

} // namespace Tarsk::Content::Model::Minigame
