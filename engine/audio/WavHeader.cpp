/*
 * Walks the chunks of a RIFF/WAVE buffer until it reaches the sample data, then divides that
 * chunk's size by the frame size to get the samples per channel. The format chunk has to come
 * first, because its channel count and bit depth give the frame size. Values gather in a local
 * header that is copied out only on success, so a failed read leaves the caller's header
 * untouched.
 */
#include "engine/audio/WavHeader.h"

#include <cstring>
#include <limits>

namespace Engine {

namespace {
// Built from single bytes, so neither the host's byte order nor the alignment of p matters; the
// caller makes sure the four bytes exist.
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
std::uint32_t Le16(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8);
}

bool Fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}
} // namespace

bool WavHeader::Read(std::span<const std::uint8_t> b, WavHeader& header, std::string* error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "data is not a WAV file");
    bool haveFormat = false;
    WavHeader h;
    std::size_t i = 12;
    while (i + 8 <= b.size()) {
        const std::uint8_t* chunk = b.data() + i;
        std::uint64_t size = Le32(chunk + 4);
        // The loop condition keeps i + 8 within the buffer, so this subtraction cannot wrap.
        if (size > b.size() - i - 8) {
            // A data chunk may be cut short by a streaming writer; everything else must fit.
            if (std::memcmp(chunk, "data", 4) != 0) return Fail(error, "WAV data is truncated");
            size = b.size() - i - 8;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return Fail(error, "WAV format chunk is truncated");
            std::uint32_t format = Le16(chunk + 8);
            if (format != 1 && format != 0xFFFE) return Fail(error, "WAV data is not PCM");
            h.channels = static_cast<int>(Le16(chunk + 10));
            std::uint32_t rate = Le32(chunk + 12);
            h.bitsPerSample = static_cast<int>(Le16(chunk + 22));
            // Refusing zero channels and depths that are zero or not whole bytes keeps the frame
            // size, the divisor below, at 1 or more.
            if (h.channels == 0 || rate == 0 || rate > 1'000'000 || h.bitsPerSample == 0 ||
                h.bitsPerSample % 8 != 0 || h.bitsPerSample > 64)
                return Fail(error, "WAV format is out of range");
            h.frequency = static_cast<int>(rate);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Fail(error, "WAV data comes before its format");
            std::uint64_t frame =
                static_cast<std::uint64_t>(h.channels) * static_cast<std::uint64_t>(h.bitsPerSample / 8);
            // An incomplete last frame is dropped: 16-bit stereo has 4-byte frames, so 10 bytes
            // give 2 samples.
            std::uint64_t samples = size / frame;
            if (samples > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return Fail(error, "WAV data is too long");
            h.samples = static_cast<int>(samples);
            header = h;
            return true;
        }
        i += 8 + static_cast<std::size_t>(size) + (size & 1); // chunks are padded to even sizes
    }
    return Fail(error, haveFormat ? "WAV file has no data chunk" : "WAV file has no format chunk");
}

} // namespace Engine
