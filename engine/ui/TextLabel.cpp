/*
 * Setters that ignore an equal value and otherwise store the new one and mark what depends on it
 * as dirty. Text, font size and rich text affect both the vertices and the layout.
 */
#include "engine/ui/TextLabel.h"

namespace Engine {

void TextLabel::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextLabel::SetText(std::string_view text) {
    if (text_ == text) return;
    text_.assign(text);
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextLabel::SetFontSize(float size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextLabel::SetAlignment(TextAnchor alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    // Layout is not marked: alignment places the text within its box.
    SetVerticesDirty();
}

void TextLabel::SetRichText(bool value) {
    if (richText_ == value) return;
    richText_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

} // namespace Engine

// The stored fields of TextLabel's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::TextLabel, Graphic, text_, fontSize_, alignment_, richText_,
                             enableVertexGradient_, colorGradient_)
