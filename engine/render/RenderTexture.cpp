/*
 * Creates temporary targets and tracks the outstanding ones in a list shared by the whole process;
 * a released target is destroyed, not reused.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
std::vector<Ref<RenderTexture>>& Temporaries() {
    static std::vector<Ref<RenderTexture>> list;
    // Runs on each access, so references that have become empty are left out of temporaryCount().
    std::erase_if(list, [](const Ref<RenderTexture>& r) { return !r; });
    return list;
}
} // namespace

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    auto texture = Object::Create<RenderTexture>(width, height, depth);
    // Marks the target as one ReleaseTemporary may destroy; the constructors leave this false.
    texture->temporary_ = true;
    Temporaries().push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    if (!texture || !texture->temporary_) return;
    auto& list = Temporaries();
    std::erase(list, texture);
    Object::DestroyImmediate(texture);
}

int RenderTexture::temporaryCount() { return static_cast<int>(Temporaries().size()); }

} // namespace Engine

// The stored fields of RenderTexture's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::RenderTexture, Texture, depth_)
