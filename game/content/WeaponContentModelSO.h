#pragma once
// A list of weapons as an engine data asset, for editor-made test setups.
#include <vector>

#include "engine/scene/DataAsset.h"
#include "game/content/ContentFieldTraits.h"
#include "game/content/WeaponContentModel.h"

template <>
struct Engine::FieldTraits<Tarsk::Content::Model::Weapons::WeaponContentModel>
    : Tarsk::Utils::ContentRecordFieldTraits<Tarsk::Content::Model::Weapons::WeaponContentModel> {};

namespace Tarsk::Content::Model::Animals {

class WeaponContentModelSO : public Engine::DataAsset {
public:
    std::vector<Weapons::WeaponContentModel> content;

    ENGINE_DECLARE_FIELDS(WeaponContentModelSO)
};

} // namespace Tarsk::Content::Model::Animals
