#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ZEV::LockitManager {

enum class LockitManagerMode { Production = 0, Dev = 1, Preview = 2 };

// The enumerator's name; the number for a value outside the enumeration.
std::string ToString(LockitManagerMode mode);
// The mode a name denotes, compared without regard to ASCII case; none for any other text.
std::optional<LockitManagerMode> TryParseLockitManagerMode(std::string_view name);

} // namespace ZEV::LockitManager
