#pragma once
// Text on the debug overlay. The headless overlay draws no text, so DrawText does nothing; it is there
// so debug code can call it on every platform.
#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Tarsk::Utils {

class GizmosUtils {
public:
    GizmosUtils() = delete;

    static void DrawText(std::string_view text, const Engine::Vector3& position,
                         std::optional<Engine::Color> color = std::nullopt, int fontSize = 0, float yOffset = 0);
};

} // namespace Tarsk::Utils
