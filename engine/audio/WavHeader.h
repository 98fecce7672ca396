#pragma once
// Reads the format of a PCM WAV file (RIFF "fmt " and "data" chunks): channels, frequency and
// samples per channel; samples are not decoded. A parser of outside input: every read is
// bounds-checked and a malformed file is an error.
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

struct WavHeader {
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    int samples = 0; // per channel

    // True with the header filled in; false with a reason in `error` (when given).
    static bool Read(std::span<const std::uint8_t> bytes, WavHeader& header, std::string* error = nullptr);
};

} // namespace Engine
