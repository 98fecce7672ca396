#pragma once
#include <memory>

#include "game/content/PathContentModel.h"

namespace Tarsk::Model {

// A movement path of the hunt scene and whether a prey is using it now.
class PathModel {
public:
    using PathContent = ::Assets::Tarsk::Content::Model::PathContentModel;

    // The content pointer shares the content model's ownership; it must not be empty
    // (ArgumentNullException).
    explicit PathModel(std::shared_ptr<const PathContent> content);

    bool IsOccupied() const { return isOccupied; }
    void SetOccupied(bool isOccupied) { this->isOccupied = isOccupied; }
    const std::shared_ptr<const PathContent>& Content() const { return content; }
    // The kinds of prey the path suits.
    ::Tarsk::Content::Model::Animals::PreyTags Tags() const { return content->tags; }

private:
    bool isOccupied = false;
    std::shared_ptr<const PathContent> content;
};

} // namespace Tarsk::Model
