#include "game/content/ContentModel.h"

namespace Tarsk::Content::Model {

std::shared_ptr<const ContentModel> ContentModel::Read(std::string_view json) {
    const auto tree = Utils::ContentJson::Parse(json);
    return std::make_shared<const ContentModel>(Utils::ReadRecord<ContentModel>(tree, Utils::ReadPath()));
}

} // namespace Tarsk::Content::Model
