/*
 * Builds a trait model from shared content, a prey id and a rolled value, and rejects missing
 * content.
 */
#include "game/player/WeaponTraitModel.h"

#include <utility>

#include "engine/base/Exceptions.h"

namespace Tarsk::Model {

WeaponTraitModel::WeaponTraitModel(std::shared_ptr<const TraitContent> content,
                                   std::optional<std::string> preyId, float value)
    : content(std::move(content)), value(value), preyId(std::move(preyId).value_or(std::string())) {
    // Tests the member, because the parameter was moved from.
    if (!this->content) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'content')");
}

} // namespace Tarsk::Model
