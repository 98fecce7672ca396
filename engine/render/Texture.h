#pragma once
// Textures as in-memory records: size, format and mipmaps; nothing is drawn.
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Engine {

enum class TextureFormat { Alpha8 = 1, ARGB4444 = 2, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGB565 = 7, RGBAHalf = 17, RGBAFloat = 20 };

class Texture : public Object {
public:
    int width() const { return width_; }
    int height() const { return height_; }

    ENGINE_DERIVED_FIELDS(Texture, Object, width_, height_)

protected:
    Texture() = default;
    Texture(int width, int height) : width_(width), height_(height) {}

    int width_ = 0;
    int height_ = 0;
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

    ENGINE_DERIVED_FIELDS(Texture2D, Texture, format_, mipChain_)

private:
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = true;
};

} // namespace Engine
