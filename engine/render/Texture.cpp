/*
 * Derives the mipmap count from the current size and takes a new size from a picture's header.
 */
#include "engine/render/Texture.h"

#include "engine/render/ImageHeader.h"

namespace Engine {

int Texture2D::mipmapCount() const {
    if (!mipChain_) return 1;
    int levels = 1;
    // Halves the larger side, rounding down: 256 x 64 takes eight halvings to reach 1, so 9
    // levels.
    for (int size = width_ > height_ ? width_ : height_; size > 1; size /= 2) ++levels;
    return levels;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    ImageHeader header;
    if (!ImageHeader::Read(bytes, header)) return false;
    // format_ and mipChain_ stay as they were.
    width_ = header.width;
    height_ = header.height;
    return true;
}

} // namespace Engine

// The stored fields of Texture's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Texture, Object, width_, height_, filterMode_)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Texture2D, Texture, format_, mipChain_)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Cubemap, Texture)
