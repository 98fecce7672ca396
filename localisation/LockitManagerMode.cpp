/*
 * Converts modes to and from their names through one table, so a new mode needs its name added
 * here to work both ways.
 */
#include "localisation/LockitManagerMode.h"

#include <array>
#include <utility>

#include "engine/base/Text.h"

namespace ZEV::LockitManager {

namespace {
constexpr std::array<std::pair<LockitManagerMode, const char*>, 3> kNames{{
    {LockitManagerMode::Production, "Production"},
    {LockitManagerMode::Dev, "Dev"},
    {LockitManagerMode::Preview, "Preview"},
}};
} // namespace

std::string ToString(LockitManagerMode mode) {
    for (const auto& [value, name] : kNames)
        if (value == mode) return name;
    return std::to_string(static_cast<int>(mode));
}

// Numbers are not accepted: ToString gives "7" for an unlisted 7, but parsing "7" gives none.
std::optional<LockitManagerMode> TryParseLockitManagerMode(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (Engine::Text::EqualsIgnoreCase(name, text)) return value;
    return std::nullopt;
}

} // namespace ZEV::LockitManager
