#pragma once
// Reads the size of a PNG (IHDR) or JPEG (SOF) picture from its header; pixels are not decoded.
// A parser of outside input: every read is bounds-checked and a malformed header is an error.
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

struct ImageHeader {
    enum class Kind { Png, Jpeg };
    Kind kind = Kind::Png;
    int width = 0;
    int height = 0;

    // True with the header filled in; false with a reason in `error` (when given).
    static bool Read(std::span<const std::uint8_t> bytes, ImageHeader& header, std::string* error = nullptr);
};

} // namespace Engine
