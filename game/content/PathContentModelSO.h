#pragma once
// A list of paths as an engine data asset, for editor-made test setups. The editor's drawing object is
// not kept: it has no effect at run time.
#include <vector>

#include "engine/scene/DataAsset.h"
#include "game/content/ContentFieldTraits.h"
#include "game/content/PathContentModel.h"

template <>
struct Engine::FieldTraits<::Assets::Tarsk::Content::Model::PathContentModel>
    : Tarsk::Utils::ContentRecordFieldTraits<::Assets::Tarsk::Content::Model::PathContentModel> {};

namespace Assets::Tarsk::Content::Model {

class PathContentModelSO : public Engine::DataAsset {
public:
    std::vector<PathContentModel> content;

    ENGINE_DECLARE_FIELDS(PathContentModelSO)
};

} // namespace Assets::Tarsk::Content::Model
