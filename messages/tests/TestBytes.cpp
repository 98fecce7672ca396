/*
 * Converts between byte strings and hex text for the tests. FromHex reads both cases and throws
 * std::invalid_argument on bad text, while ToHex writes upper case with single spaces.
 */
#include "messages/tests/TestBytes.h"

#include <stdexcept>

namespace Tarsk::Messages::Tests {

namespace {

int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    throw std::invalid_argument(std::string("not a hex digit: ") + c);
}

} // namespace

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        // A digit split from its partner, as in "4 A", passes this check, but Nibble then throws
        // on the space.
        if (i + 1 >= hex.size()) throw std::invalid_argument("odd number of hex digits");
        bytes += static_cast<char>(Nibble(hex[i]) * 16 + Nibble(hex[i + 1]));
        i += 2;
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    // Unsigned, because a negative char would give a negative index into digits.
    for (unsigned char byte : bytes) {
        if (!hex.empty()) hex += ' ';
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

} // namespace Tarsk::Messages::Tests
