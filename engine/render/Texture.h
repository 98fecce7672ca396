#pragma once
// Textures as in-memory records: size, format, filtering and mipmaps; nothing is drawn.
#include <cstdint>
#include <span>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Engine {

enum class TextureFormat { Alpha8 = 1, ARGB4444 = 2, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGB565 = 7, RGBAHalf = 17, RGBAFloat = 20 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture : public Object {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }

    ENGINE_DECLARE_FIELDS(Texture)

protected:
    Texture() = default;
    Texture(int width, int height) : width_(width), height_(height) {}

    int width_ = 0;
    int height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
};

class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true)
        : Texture(width, height), format_(format), mipChain_(mipChain) {}

    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }
    // With mipmaps: one level per halving down to 1 x 1.
    int mipmapCount() const;

    // Takes the size of a PNG or JPEG picture (pixels are not decoded); anything else answers false
    // and leaves the texture as it was.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    ENGINE_DECLARE_FIELDS(Texture2D)

private:
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = true;
};

// A cube texture (six square faces of `width`); reflection probes bake into one.
class Cubemap : public Texture {
public:
    Cubemap() = default;
    explicit Cubemap(int width) : Texture(width, width) {}
    ENGINE_DECLARE_FIELDS(Cubemap)
};

} // namespace Engine
