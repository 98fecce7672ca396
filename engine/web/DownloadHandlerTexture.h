#pragma once
// Keeps the body and, when the request completes, makes a texture of the picture's size (PNG or
// JPEG; pixels are not decoded). Any other body is a data-processing error of the request.
#include "engine/render/Texture.h"
#include "engine/web/DownloadHandler.h"

namespace Engine {

class DownloadHandlerTexture : public DownloadHandlerBuffer {
public:
    explicit DownloadHandlerTexture(bool readable = true) : readable_(readable) {}
    // None until the request completed with a picture.
    Ref<Texture2D> texture() const { return texture_; }
    bool readable() const { return readable_; }

protected:
    void CompleteContent() override;

private:
    bool readable_;
    Ref<Texture2D> texture_;
};

} // namespace Engine
