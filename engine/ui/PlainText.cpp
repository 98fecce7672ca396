/*
 * Lays text out with a font and feeds the result to the graphic's geometry step, and measures the
 * same text for the layout system. Drawing and measuring use separate generators, so a size query
 * does not overwrite the vertices of the drawn text. Setters ignore equal values and otherwise
 * mark the vertices, plus the layout where the size of the text can change.
 */
#include "engine/ui/PlainText.h"

namespace Engine {

void PlainText::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void PlainText::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    Changed();
}

void PlainText::SetFont(const Ref<Font>& font) {
    if (font_ == font) return;
    font_ = font;
    Changed();
}

void PlainText::SetFontSize(int size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    Changed();
}

void PlainText::SetLineSpacing(float spacing) {
    if (lineSpacing_ == spacing) return;
    lineSpacing_ = spacing;
    Changed();
}

void PlainText::SetAlignment(TextAnchor alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    // Alignment moves the text inside its rectangle without changing its preferred size, so no
    // layout rebuild is asked for.
    SetVerticesDirty();
}

void PlainText::SetSupportRichText(bool value) {
    if (supportRichText_ == value) return;
    supportRichText_ = value;
    Changed();
}

void PlainText::SetUseLegacyMeshGeneration(bool value) {
    if (useLegacyMeshGeneration_ == value) return;
    useLegacyMeshGeneration_ = value;
    SetVerticesDirty();
}

TextGenerationSettings PlainText::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings settings;
    settings.font = font_;
    settings.color = color();
    settings.fontSize = fontSize_;
    settings.lineSpacing = lineSpacing_;
    settings.richText = supportRichText_;
    settings.textAnchor = alignment_;
    settings.generationExtents = extents;
    if (Ref<RectTransform> rect = rectTransform()) settings.pivot = rect->pivot();
    return settings;
}

float PlainText::preferredWidth() const {
    // Zero extents keep the preferred size independent of the rectangle's current size, which the
    // layout system may itself set from this value.
    return layoutGenerator_.GetPreferredWidth(text_, GetGenerationSettings(Vector2::zero()));
}

float PlainText::preferredHeight() const {
    return layoutGenerator_.GetPreferredHeight(text_, GetGenerationSettings(Vector2::zero()));
}

void PlainText::UpdateGeometry() {
    if (font_) Graphic::UpdateGeometry();
}

void PlainText::OnPopulateMesh(VertexHelper& vertices) {
    // The helper is shared between graphics, so it is emptied before the font check; the early
    // return then leaves no geometry from another graphic in it.
    vertices.Clear();
    if (!font_) return;
    Ref<RectTransform> rect = rectTransform();
    Vector2 extents = rect ? rect->rect().size() : Vector2::zero();
    generator_.Populate(text_, GetGenerationSettings(extents));
    vertices.AddUIVertexTriangleStream(generator_.verts());
}

} // namespace Engine

// The stored fields of PlainText's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::PlainText, Graphic, text_, font_, fontSize_, lineSpacing_, alignment_,
                             supportRichText_, useLegacyMeshGeneration_)
