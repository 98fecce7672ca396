/*
 * Leaves the parameters unnamed because the empty body reads none.
 */
#include "core/utils/GizmosUtils.h"

namespace Tarsk::Utils {

void GizmosUtils::DrawText(std::string_view, const Engine::Vector3&, std::optional<Engine::Color>, int, float) {}

} // namespace Tarsk::Utils
