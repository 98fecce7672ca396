#include "game/content/ContentModel.h"

#include "game/content/ContentReader.h"

namespace Tarsk::Content::Model {

std::shared_ptr<const ContentModel> ContentModel::Read(std::string_view json) {
    const auto tree = Utils::ContentJson::Parse(json);
    // Made non-const, handed out read-only: the content system's modifiers edit it before anyone reads it.
    return std::make_shared<ContentModel>(Utils::ReadRecord<ContentModel>(tree, Utils::ReadPath()));
}

} // namespace Tarsk::Content::Model
