#pragma once
// A list of prey as an engine data asset, for editor-made test setups.
#include <vector>

#include "engine/scene/DataAsset.h"
#include "game/content/ContentFieldTraits.h"
#include "game/content/PreyContentModel.h"

template <>
struct Engine::FieldTraits<Tarsk::Content::Model::Animals::PreyContentModel>
    : Tarsk::Utils::ContentRecordFieldTraits<Tarsk::Content::Model::Animals::PreyContentModel> {};

namespace Tarsk::Content::Model::Animals {

class PreyContentModelSO : public Engine::DataAsset {
public:
    std::vector<PreyContentModel> content;

    ENGINE_DECLARE_FIELDS(PreyContentModelSO)
};

} // namespace Tarsk::Content::Model::Animals
