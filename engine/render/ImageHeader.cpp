/*
 * Tells PNG from JPEG by the leading bytes and takes the picture's size from the header. A PNG has
 * it at a fixed place in its first chunk, while a JPEG is walked segment by segment until a frame
 * header turns up. The header is filled in only on success.
 */
#include "engine/render/ImageHeader.h"

#include <array>
#include <cstring>

namespace Engine {

namespace {
// The casts come before the shifts because a byte promotes to int, where a high bit shifted by 24
// would not fit.
std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint32_t Be16(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 8) | p[1];
}

bool Fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Keeps both sides within the range of int for the casts in ReadPng.
constexpr std::uint32_t kMaxSide = 1u << 24;

bool ReadPng(std::span<const std::uint8_t> b, ImageHeader& h, std::string* error) {
    // Signature, then the IHDR chunk: length 13, type, width, height, then 5 more bytes and a CRC.
    if (b.size() < 8 + 8 + 13 + 4) return Fail(error, "PNG data is truncated");
    const std::uint8_t* chunk = b.data() + 8;
    if (Be32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0)
        return Fail(error, "PNG data has no IHDR header");
    std::uint32_t w = Be32(chunk + 8), hgt = Be32(chunk + 12);
    if (w == 0 || hgt == 0 || w > kMaxSide || hgt > kMaxSide) return Fail(error, "PNG size is out of range");
    h = {ImageHeader::Kind::Png, static_cast<int>(w), static_cast<int>(hgt)};
    return true;
}

bool ReadJpeg(std::span<const std::uint8_t> b, ImageHeader& h, std::string* error) {
    // Starts after the two-byte start marker that Read has already matched.
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return Fail(error, "JPEG data has a broken segment");
        std::uint8_t marker = b[i + 1];
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        // These markers stand alone without a length field; the bytes after them belong to the
        // next marker.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break; // end of image or start of scan before a frame header
        std::uint32_t length = Be16(&b[i + 2]);
        if (length < 2 || i + 2 + length > b.size()) return Fail(error, "JPEG data is truncated");
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditioning).
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8) return Fail(error, "JPEG frame header is truncated");
            // Height is stored before width. The last byte read is at i + 8, inside the segment
            // once its length is at least 8.
            std::uint32_t hgt = Be16(&b[i + 5]), w = Be16(&b[i + 7]);
            if (w == 0 || hgt == 0) return Fail(error, "JPEG size is out of range");
            h = {ImageHeader::Kind::Jpeg, static_cast<int>(w), static_cast<int>(hgt)};
            return true;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        i += 2 + length;
    }
    return Fail(error, "JPEG data has no frame header");
}
} // namespace

bool ImageHeader::Read(std::span<const std::uint8_t> bytes, ImageHeader& header, std::string* error) {
    // The size is tested before the bytes are read, so empty or very short input falls through to
    // the final error.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature.data(), 8) == 0)
        return ReadPng(bytes, header, error);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return ReadJpeg(bytes, header, error);
    return Fail(error, "data is neither a PNG nor a JPEG picture");
}

} // namespace Engine
