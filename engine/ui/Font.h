#pragma once
// A font as a record. Headless there are no glyph outlines: every character advances by
// characterWidth em (0.5 by default) and a line is lineHeight em high (1 by default), which is all
// the text generator needs to place quads deterministically.
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Engine {

class Font : public Object {
public:
    Font() = default;
    static Ref<Font> Create(std::string name, float characterWidth = 0.5f, float lineHeight = 1.0f);

    float characterWidth() const { return characterWidth_; }
    float lineHeight() const { return lineHeight_; }

    ENGINE_DECLARE_FIELDS(Font)

private:
    float characterWidth_ = 0.5f;
    float lineHeight_ = 1.0f;
};

} // namespace Engine
