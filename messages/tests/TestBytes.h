#pragma once

#include <string>
#include <string_view>

namespace Tarsk::Messages::Tests {

// "0A 01 61" to bytes and back; spaces between bytes are optional when reading.
std::string FromHex(std::string_view hex);
std::string ToHex(std::string_view bytes);

} // namespace Tarsk::Messages::Tests
