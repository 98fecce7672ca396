#pragma once
// What the cross-promotion server says to show: the downloaded picture, its address, the link a tap
// opens, how long the icon stays, and the campaign and banner ids.
#include <limits>
#include <string>

#include "engine/render/Texture.h"

namespace ZevCommon::Crosspromo {

class CrosspromoDefinition {
public:
    Engine::Ref<Engine::Texture2D> texture;
    std::string textureUrl;
    std::string clickUrl;
    float duration = std::numeric_limits<float>::max();
    std::string campaignId;
    std::string bannerId;

    // A picture and a link.
    bool IsValid() const;
    // "texture size: W / H url: ... duration: ... crosspromoId: ... bannerId: ..." (no size without a
    // picture).
    std::string ToString() const;
};

} // namespace ZevCommon::Crosspromo
