/*
 * Creates fonts as named engine objects whose two metrics, character width and line height in em,
 * are stored just as given.
 */
#include "engine/ui/Font.h"

namespace Engine {

Ref<Font> Font::Create(std::string name, float characterWidth, float lineHeight) {
    Ref<Font> font = Object::Create<Font>();
    font->SetName(std::move(name));
    font->characterWidth_ = characterWidth;
    font->lineHeight_ = lineHeight;
    return font;
}

} // namespace Engine

// The stored fields of Font's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Font, Object, characterWidth_, lineHeight_)
