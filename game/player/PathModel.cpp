/*
 * Takes shared ownership of a path's content and rejects an empty pointer, because Tags()
 * dereferences it unchecked.
 */
#include "game/player/PathModel.h"

#include <utility>

#include "engine/base/Exceptions.h"

namespace Tarsk::Model {

PathModel::PathModel(std::shared_ptr<const PathContent> content) : content(std::move(content)) {
    // Tests the member, since the parameter of the same name has been moved from.
    if (!this->content) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'content')");
}

} // namespace Tarsk::Model
