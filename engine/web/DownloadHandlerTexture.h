#pragma once
// Keeps the body and, when the request completes, decodes the whole picture (PNG or JPEG, with libpng
// and libjpeg-turbo, at most 4096 x 4096: ImageDecoder) and makes a texture of its size. Any other,
// damaged or oversize body is a data-processing error of the request and gives no texture.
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
