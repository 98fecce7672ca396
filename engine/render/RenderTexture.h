#pragma once
// Render targets as records. Temporary targets come from a pool of the engine: each GetTemporary must
// be matched by ReleaseTemporary, and temporaryCount() shows the ones still out.
#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth) : Texture(width, height), depth_(depth) {}

    int depth() const { return depth_; }

    static Ref<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    // Returns the target to the pool (destroys it); a target not from GetTemporary is left alone.
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);
    static int temporaryCount();

    ENGINE_DECLARE_FIELDS(RenderTexture)

private:
    int depth_ = 0;
    bool temporary_ = false;
};

} // namespace Engine
