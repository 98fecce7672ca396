#include "engine/render/Texture.h"

namespace Engine {

int Texture2D::mipmapCount() const {
    if (!mipChain_) return 1;
    int levels = 1;
    for (int size = width_ > height_ ? width_ : height_; size > 1; size /= 2) ++levels;
    return levels;
}

} // namespace Engine
