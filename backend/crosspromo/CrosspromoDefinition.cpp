/*
 * Tells whether a definition can be shown and describes it as one line of text.
 */
#include "backend/crosspromo/CrosspromoDefinition.h"

#include "engine/base/Format.h"

namespace ZevCommon::Crosspromo {

// Tests that the texture is still alive, so a definition stops being valid once its picture is
// destroyed.
bool CrosspromoDefinition::IsValid() const { return texture.alive() && !clickUrl.empty(); }

std::string CrosspromoDefinition::ToString() const {
    std::string text;
    // Without a picture the text begins with " url: ", leading space included.
    if (texture) {
        text += "texture size: ";
        text += std::to_string(texture->width());
        text += " / ";
        text += std::to_string(texture->height());
    }
    text += " url: ";
    text += clickUrl;
    text += " duration: ";
    text += Engine::ToString(duration);
    text += " crosspromoId: ";
    text += campaignId;
    text += " bannerId: ";
    text += bannerId;
    return text;
}

} // namespace ZevCommon::Crosspromo
