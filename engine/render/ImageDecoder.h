#pragma once
// Decodes a whole PNG or JPEG picture into 8-bit RGBA pixels with libpng and libjpeg-turbo (pictures
// from the network are untrusted data; their hardened decoders beat our own). A picture wider or
// higher than the limit is refused before any pixel memory is taken, as is one that fails to decode
// or is truncated (a decoder warning counts as a failure: a damaged picture is not shown half-grey).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ImageHeader.h"

namespace Engine {

struct DecodedImage {
    ImageHeader::Kind kind = ImageHeader::Kind::Png;
    int width = 0;
    int height = 0;
    // Rows from the top, 4 bytes per pixel.
    std::vector<std::uint8_t> rgba;
};

class ImageDecoder {
public:
    static constexpr int kMaxDimension = 4096;

    // True with `image` filled in; false with a reason in `error` (when given).
    static bool Decode(std::span<const std::uint8_t> bytes, DecodedImage& image, std::string* error = nullptr,
                       int maxDimension = kMaxDimension);
};

} // namespace Engine
